#pragma once

namespace zeltir::check {

// The controls of the check's window, for the program and for the tests that read it.
inline constexpr int kVerdictId = 101;
inline constexpr int kFingerprintId = 102;
inline constexpr int kLinesId = 103;
inline constexpr int kNoteId = 104;
inline constexpr int kCloseId = 1; // IDOK: Enter closes it too

} // namespace zeltir::check
