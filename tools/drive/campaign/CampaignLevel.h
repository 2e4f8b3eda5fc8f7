#pragma once

#include <filesystem>

#include "board/level/LevelFile.h"
#include "drive/Arguments.h"
#include "drive/bot/Runs.h"

/// The shares of its runs, in percent, that the bot should win.
struct WinBand {
    int least = 0, aim = 0, most = 0;
};

/// A shipped level as its sources describe it: its files, its table row and its `notes.md`.
struct CampaignLevel {
    enum class Role { Teaching, NewElement, Ordinary, Hard };

    /// Those that `--set` and `--levels` choose, in order. `--levels` alone means main levels; neither means all.
    static List<CampaignLevel> chosen(const Arguments& words);
    static List<CampaignLevel> all() { return chosen(Arguments({})); }

    std::string set;
    int number = 0;
    Role role = Role::Ordinary;
    LevelFile file;
    bool hasSolution = false;
    /// The failures after which its first row of kinder colours applies; 0 without such a row.
    int failuresForHelp = 0;

    std::string title, idea;
    /// The bot wins with this seed. Like the counts below, it is 0 until the level has been measured.
    int seed = 0;
    int runs = 0, won = 0, wonWithHelp = 0;

    std::string name() const;
    /// The options of the driver's modes that choose this level alone.
    std::string options() const;
    BotPlan plan() const;
    WinBand band() const;
    int percent(int wins) const { return runs > 0 ? wins * 100 / runs : 0; }
    bool isInBand() const { return percent(won) >= band().least && percent(won) <= band().most; }

    /// What is wrong with these notes, given the same level with the counts that its runs gave: a rate out of its
    /// band, or counts that are not those measured. Empty if nothing is.
    List<std::string> faultsAgainst(const CampaignLevel& measured) const;

    void saveNotes() const;
    /// Rewrites the budget in the level's file.
    void saveSteps(int steps);
};
