#pragma once

#include "drive/campaign/CampaignLevel.h"

struct Measuring {
    int runs = 100, jobs = 1;
    /// Plays only the runs with kinder colours, and keeps the other counts.
    bool kinderOnly = false;
    /// Also sets each level's steps, in its file too, to come nearest its aim.
    bool fit = false;
};

/// Plays each level's runs, and sets its counts to those that `balance` writes into its notes. Returns how many runs
/// failed; each has been named on the standard output.
int measure(const DriverOptions& options, List<CampaignLevel>& levels, const Measuring& how);
