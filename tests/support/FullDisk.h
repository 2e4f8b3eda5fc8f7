#pragma once

#include <functional>

/// A disk that fills when a test says so: from the first call on, every write to the files of the save (prefs.db and
/// its journal) fails while `isFull` answers true, as it would on a full disk. Call it before the save is opened.
void fillDiskWhen(std::function<bool()> isFull);
/// The same, asked with the bytes that each write would add to those files: a disk with so much room left refuses
/// the writes that do not fit, and so fills at a size that the test chooses.
void fillDiskByBytes(std::function<bool(long bytes)> wouldFill);
