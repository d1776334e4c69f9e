#pragma once

namespace ContentCheck {

/// Lays out each localized text of every loaded template in every language, in a canvas at the size the interface is
/// drawn for, and logs as an error each text that would have to shrink below two thirds of its size or overflow its
/// box.
void CheckTextsFit();

}  // namespace ContentCheck
