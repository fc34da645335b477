/*
 * Runs the folder, lock, contest-program and clock checks through the program's own writer,
 * content reader, answer table and tick rule, and turns each into plain facts. The probe is
 * written, read back and then removed. checkLocks uses the same probe name while a second copy of
 * the program tries the lock through tryLockOnce, and the two sides agree through the kGotLock,
 * kRefusedLock and kLockError exit codes. checkContest reads the program file once, for its
 * fingerprint, its content and its answer table. ClockWatch counts the ticks the layer's timer
 * delivers against whole seconds of elapsed time.
 */
#include "Gather.h"

#include "ContentDigest.h"
#include "ContentPack.h"
#include "IoError.h"
#include "SampleAnswers.h"
#include "StageAnswers.h"
#include "Windows1251.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <iterator>

namespace zeltir::check {
namespace {

namespace fs = std::filesystem;

// Gives an empty optional when the file cannot be opened or the read fails midway; an empty file
// gives an empty string, not nullopt.
std::optional<std::string> readWhole(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// Takes the first four digest bytes as upper-case hex in two pairs: digest bytes 0x3A 0x07 0xF1
// 0x9C give "3A07-F19C".
std::string fingerprintOf(std::string_view image)
{
    const ContentDigest digest = digestContent(image);
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i == 2) {
            text += '-';
        }
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0xF];
    }
    return text;
}

// Gives "?" when the write time cannot be read or turned into local time; otherwise
// day.month.year.
std::string dateOf(const fs::path& file)
{
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (error) {
        return "?";
    }
    // The file clock is turned into the system clock because localtime takes a time_t.
    const std::time_t time =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    const std::tm* local = std::localtime(&time);
    if (local == nullptr) {
        return "?";
    }
    // Sixteen characters hold the ten-character date and its terminator.
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), "%d.%m.%Y", local);
    return text.data();
}

} // namespace

std::string probeFileName(std::string_view pc)
{
    // Letters and digits as they are, every other byte as "_" and its hex, so that no two PCs'
    // names meet in one probe, whatever letters they use.
    constexpr char kHex[] = "0123456789abcdef";
    std::string name = "zeltir-check-";
    for (const char c : pc) {
        // Unsigned, so that bytes above 0x7F give table indexes 0 to 15 when shifted and masked.
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-') {
            name += c;
        } else {
            // "_" is escaped too, as "_5f", so an escaped byte never looks like a kept letter. For
            // example, PC "ПК-1" in UTF-8 gives "zeltir-check-_d0_9f_d0_9a-1.probe".
            name += {'_', kHex[byte >> 4], kHex[byte & 0xF]};
        }
    }
    return name + ".probe";
}

void removeLeftProbe(const fs::path& folder, const std::string& probeName)
{
    // No probe is the usual case, so the error is dropped.
    std::error_code ignored;
    fs::remove(folder / probeName, ignored);
}

ProbeFacts writeProbe(const ResultFileOptions& options, const std::string& probeName,
                      std::string_view line)
{
    // These exact bytes are compared on read-back. A probe left from an earlier run would make the
    // file longer than them, so removeLeftProbe has to run first.
    const std::string bytes = toWindows1251(line) + "\r\n";
    try {
        appendRecord(options, probeName, bytes);
    } catch (const IoError& error) {
        // The writer's code is kept so that failureReason can word it.
        return {ProbeFacts::Step::Write, error.code()};
    }
    const std::optional<std::string> read = readWhole(options.folder / probeName);
    if (!read) {
        // A probe that cannot be reopened is reported with the writer's access-denied code.
        return {ProbeFacts::Step::ReadBack, kAccessDenied};
    }
    if (*read != bytes) {
        return {ProbeFacts::Step::ReadBack, 0};
    }
    return {};
}

void removeProbe(const fs::path& folder, const std::string& probeName, ProbeFacts& facts)
{
    std::error_code error;
    fs::remove(folder / probeName, error);
    // An earlier failure is kept; only a clean write and read-back become a Remove failure.
    if (error && facts.failedStep == ProbeFacts::Step::None) {
        facts = {ProbeFacts::Step::Remove, kAccessDenied};
    }
}

LockFacts checkLocks(const ResultFileOptions& options, const std::string& probeName,
                     const SecondProcess& second)
{
    using Outcome = LockFacts::Outcome;
    // The second process gets the try-lock key, the folder as text and the probe name, plus
    // "no-locks" when a planted fault must reach it too.
    std::vector<std::string> arguments = {std::string(kTryLockArgument), textOf(options.folder),
                                          probeName};
    if (options.plantNoLocks) {
        arguments.push_back("no-locks");
    }
    int whileHeld = 0;
    try {
        // held lives only inside the try block, so the lock is released before the second attempt
        // below.
        const HeldResultFile held(options, probeName);
        if (!held.locked()) {
            return {Outcome::NoLocks, {}};
        }
        whileHeld = second(arguments);
    } catch (const IoError& error) {
        return {Outcome::NotTried, "пробный файл не открылся: " + failureReason(error.code())};
    }
    if (whileHeld == kGotLock) {
        return {Outcome::LetIn, {}};
    }
    // Any other code, such as -1 or kLockError, means the test could not be made.
    if (whileHeld != kRefusedLock) {
        return {Outcome::NotTried, "вторая программа не запустилась"};
    }
    // Once the lock is released, the same probe must now be takeable.
    const int afterwards = second(arguments);
    if (afterwards == kGotLock) {
        return {Outcome::KeepsOut, {}};
    }
    if (afterwards == kRefusedLock) {
        return {Outcome::NotTakenAfter, {}};
    }
    return {Outcome::NotTried, "вторая программа не запустилась"};
}

int tryLockOnce(const std::vector<std::string>& arguments)
{
    if (arguments.size() < 2 || arguments.size() > 3) {
        return kLockError;
    }
    ResultFileOptions options{pathOf(arguments[0]), std::chrono::milliseconds(0)};
    options.plantNoLocks = arguments.size() == 3 && arguments[2] == "no-locks";
    try {
        const HeldResultFile held(options, arguments[1]);
        return held.locked() ? kGotLock : kLockError;
    } catch (const IoError& error) {
        // Only the writer's lock refusal maps to kRefusedLock; any other failure ends as
        // kLockError, which checkLocks reports as not tried.
        return error.code() == kFileLocked ? kRefusedLock : kLockError;
    }
}

std::span<const PublicCode> publicCodes()
{
    // The default is kept reversed, as the maker keeps it: the secret scan looks for the build's
    // master code, by default this one, in every program the build makes. Read through a
    // volatile pointer, so the compiler cannot fold the reversal into the code's own bytes.
    static const std::string kDefault = [] {
        const char* volatile reversed = ZELTIR_DEFAULT_MASTER_CODE_REVERSED;
        std::string code(reversed);
        std::reverse(code.begin(), code.end());
        return code;
    }();
    // Only the sample's entry carries true, and that flag becomes ContestFacts::sampleCode.
    static const std::array<PublicCode, 2> kCodes = {PublicCode{kDefault, false},
                                                     PublicCode{kSampleMasterCode, true}};
    return kCodes;
}

ContestFacts checkContest(const fs::path& program, std::string programName,
                          std::span<const PublicCode> codes)
{
    ContestFacts facts;
    facts.programName = std::move(programName);
    std::error_code error;
    // A path that cannot be examined also counts as Missing.
    if (!fs::is_regular_file(program, error)) {
        facts.state = ContestFacts::State::Missing;
        return facts;
    }
    const std::optional<std::string> image = readWhole(program);
    if (!image) {
        facts.state = ContestFacts::State::Unreadable;
        return facts;
    }
    // Fingerprint and date are set before the content checks, so Damaged and PublicCode results
    // still carry them.
    facts.fingerprint = fingerprintOf(*image);
    facts.madeOn = dateOf(program);
    const auto content = readContent(*image);
    if (!std::holds_alternative<ContentView>(content)) {
        facts.state = ContestFacts::State::Damaged;
        return facts;
    }
    // As the program checks a typed code: through its own table, on the first stage, which
    // every code that opens any stage opens.
    const StageAnswers answers(std::get<ContentView>(content).answers);
    // Codes are tried in order and the first match decides, so the default is reported when both
    // open the first stage.
    for (const PublicCode& code : codes) {
        if (answers.opensStage(1, code.code)) {
            facts.state = ContestFacts::State::PublicCode;
            facts.sampleCode = code.sample;
            return facts;
        }
    }
    facts.state = ContestFacts::State::Fine;
    return facts;
}

// The first due time is one second after start; the tick rule reads the same time source.
ClockWatch::ClockWatch(windowset::TimeSource now)
    : now_(std::move(now)), start_(now_()), ticks_(now_), due_(start_ + std::chrono::seconds(1))
{
}

void ClockWatch::wake()
{
    const auto now = now_();
    // Only wakes the tick rule counts as ticks add to ticks. Lateness is measured from the due
    // time set at the previous wake.
    if (ticks_.wake()) {
        ++facts_.ticks;
        if (now - due_ > kLateBy) {
            ++facts_.late;
        }
    }
    // Whole seconds, rounded down: 9.9 s gives 9, so done() waits for ten full seconds.
    facts_.seconds = static_cast<int>((now - start_) / std::chrono::seconds(1));
    // The next due time uses the same sleep the layer restarts its timer with.
    due_ = now + ticks_.sleep();
}

} // namespace zeltir::check
