#pragma once

/// Gives Mesa's software rasteriser, unless the user has chosen for it, a thread for each core that this process may
/// run on, but no more than eight. It wakes all of them for every frame, and all wait for the slowest: beyond that
/// many, and on a machine that other programs share, they cost more than they save. Call it before the first context
/// is made.
void limitSoftwareThreads();

/// Keeps the software rasteriser's threads on the core that the caller runs on, or lets them run on all the process's
/// cores again. Every flushed frame wakes each of them and makes them meet twice, whatever it paints; woken on cores
/// that sleep, they cost several times what they cost on the one that flushes, which for a change of a few tiles is
/// more than its pixels. Call it with the context current, before the frame is flushed. Where the rasteriser has no
/// threads of its own, it does nothing.
void gatherSoftwareThreads(bool together);
