#pragma once

#include <filesystem>
#include <string>

namespace Drive {

/// Compares the current frame with a reference picture. A pixel differs when one of its channels is off by more than
/// software drawing varies; `tolerance` is the share of the pixels, in percent, that may differ. On a failure the
/// frame and a picture of the differences (the frame, greyed, with red where it differs) land in the current folder
/// as NAME.png and NAME.difference.png, and it throws. With `update` it writes the reference instead.
void CheckLooks(const std::filesystem::path& reference, double tolerance, bool update);

}  // namespace Drive
