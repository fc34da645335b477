#pragma once

#include "CheckLine.h"

#include <cstdint>
#include <optional>
#include <string>

// Each check's findings as plain values, and the line each gives. The findings are gathered by
// the program's own code (Gather.h, the platform seams and the window layers); these functions
// only word them.
namespace zeltir::check {

// The system's reason for a failed file step, given in the result writer's codes, in Russian.
std::string failureReason(int code);

// Where the results go: the working folder, as participants' runs will see it.
struct FolderFacts
{
    enum class Kind
    {
        Plain,
        Desktop,  // a user's desktop: each PC keeps its own results, and they are missed
        Documents // a user's documents folder: the same
    };

    std::string path; // UTF-8, in full
    bool network = false;
    std::optional<std::uint64_t> freeBytes;
    Kind kind = Kind::Plain;
    // Whether the contest program is in the folder, and whether it must be there: on Windows a
    // participant starts the zeltir.exe of the folder; on Linux the installed one will do.
    bool programHere = true;
    bool programBelongsHere = true;
    std::string programName; // "zeltir.exe", "zeltir"
};
CheckLine folderLine(const FolderFacts& facts);

// A probe line written by the result writer, read back and removed.
struct ProbeFacts
{
    enum class Step
    {
        None, // all went well
        Write,
        ReadBack,
        Remove
    };

    Step failedStep = Step::None;
    // The writer's or the system's code for a failed write or removal; 0 when the bytes read
    // back were not those written.
    int code = 0;
};
CheckLine probeLine(const ProbeFacts& facts);

// The writer's lock on the probe, held while a second process tries it.
struct LockFacts
{
    enum class Outcome
    {
        KeepsOut,      // refused while held, taken after release
        NoLocks,       // the system said the folder takes no locks
        LetIn,         // the second process got the file while the lock was held
        NotTakenAfter, // refused even after release
        NotTried       // the probe could not be written, or the second process did not run
    };

    Outcome outcome = Outcome::NotTried;
    std::string why; // for NotTried: what stopped it
};
CheckLine lockLine(const LockFacts& facts);

// This PC's screen and the scale the program's fit rule gives the windows there.
struct ScreenFacts
{
    bool found = false;
    int workWidth = 0;
    int workHeight = 0;
    int dpi = 96;
    int percent = 100;   // the windows' scale
    bool fitted = false; // made smaller than the dpi rule, to fit the work area
};
CheckLine screenLine(const ScreenFacts& facts);

// The window font the program will draw in.
struct FontFacts
{
    // Whether the system's own Tahoma is used (Windows); false where the program draws in the
    // face it carries.
    bool system = false;
    // Whether the system's Tahoma matters at all: Linux always draws the carried face.
    bool systemExpected = true;
    // Whether the system's Tahoma has a bold face of its own; where not, bold texts are the
    // regular face emboldened.
    bool systemBold = true;
};
CheckLine fontLine(const FontFacts& facts);

// A one-second timer run on the program's tick rule.
struct ClockFacts
{
    int seconds = 0; // due times that passed
    int ticks = 0;   // ticks counted
    int late = 0;    // ticks delivered noticeably after their due time
    int lost() const { return seconds - ticks; }
};
CheckLine clockLine(const ClockFacts& facts);

// The contest program in the folder.
struct ContestFacts
{
    enum class State
    {
        Fine,
        Missing,
        Unreadable,
        Damaged,   // its content does not match its digest, or it carries none
        PublicCode // a stage opens with the public default code or the sample's
    };

    State state = State::Missing;
    std::string programName;
    std::string fingerprint; // empty unless the file was read
    std::string madeOn;      // the file's date, "17.12.2026"
    bool sampleCode = false; // for PublicCode: the sample's code rather than the default
};
CheckLine contestLine(const ContestFacts& facts);

// The system the program runs on.
struct SystemFacts
{
    // "Windows 10 (сборка 19045)", "Debian GNU/Linux 12 (bookworm)". The check, a 64-bit
    // program like zeltir, runs only on a 64-bit system.
    std::string name;
    bool supported = true; // false on a Windows older than 7 SP1
};
CheckLine systemLine(const SystemFacts& facts);

} // namespace zeltir::check
