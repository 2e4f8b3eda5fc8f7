#pragma once

/// Gives Mesa's software rasteriser, unless the user has chosen for it, a thread for each core that this process may
/// run on, but no more than eight. It wakes all of them for every frame, and all wait for the slowest: beyond that
/// many, and on a machine that other programs share, they cost more than they save. Call it before the first context
/// is made.
void limitSoftwareThreads();
