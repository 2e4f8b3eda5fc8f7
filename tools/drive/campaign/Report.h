#pragma once

/// Remakes docs/LEVELS.md and its plot from the levels' notes. It plays nothing.
void writeCampaignReport();
