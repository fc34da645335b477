/*
 * Checks what the maker's reading and checking of an answers file must keep for any input.
 * answersInputViolation runs readAnswers and then checkAnswers into one Report, splits the input
 * into lines, and returns the first broken rule as text, or an empty string. Every finding must
 * name the answers file, a line within the input and UTF-8 text; an input not UTF-8 throughout
 * gives exactly one problem and no warnings. When no problem is reported, each stage answer and
 * the master code must be their line's whole text and break no rule.
 */
#include "AnswersInputCheck.h"

#include "AnswerChecks.h"
#include "AnswerForms.h"
#include "AnswerRules.h"
#include "AnswersFile.h"

#include <algorithm>

namespace zeltir::testing {
namespace {

using maker::Finding;

// The input's lines as the maker numbers them, line ends and a byte order mark taken off.
std::vector<std::string_view> linesOf(std::string_view input)
{
    if (input.starts_with("\xef\xbb\xbf")) {
        input.remove_prefix(3);
    }
    std::vector<std::string_view> lines;
    while (!input.empty()) {
        // find gives npos on the last line without a newline, and min turns that into the input's
        // size.
        const std::size_t end = std::min(input.find('\n'), input.size());
        std::string_view line = input.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        // min keeps the cut within the input when there is no newline. "a\nb" gives "a" and "b";
        // "a\n" gives only "a", with no empty line after it.
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return lines;
}

std::string findingViolation(const Finding& finding, std::size_t lineCount)
{
    if (finding.file != maker::kAnswersFileName) {
        return "a finding names " + finding.file;
    }
    // Lines from 0 to the line count pass.
    if (finding.line < 0 || static_cast<std::size_t>(finding.line) > lineCount) {
        return "a finding names line " + std::to_string(finding.line);
    }
    if (finding.text.empty() || !codePoints(finding.text)) {
        return "a finding's text is empty or not UTF-8: " + finding.text;
    }
    return "";
}

// An answer taken: the whole text after ": " on its line, keeping every rule.
std::string answerViolation(const maker::AnswerLine& answer, std::string_view key,
                            const std::vector<std::string_view>& lines)
{
    // answer.line counts from 1, and the line must read exactly key, ": ", text, so the answer is
    // the whole rest of the line.
    if (answer.line < 1 || static_cast<std::size_t>(answer.line) > lines.size() ||
        lines[static_cast<std::size_t>(answer.line - 1)] != std::string(key) + ": " + answer.text) {
        return "the answer \"" + answer.text + "\" is not its line's text";
    }
    return "";
}

std::string takenViolation(const maker::OrganiserAnswers& answers,
                           const std::vector<std::string_view>& lines)
{
    std::array<std::string_view, kStageCount> texts;
    for (std::size_t i = 0; i < answers.stages.size(); ++i) {
        const auto& stage = answers.stages[i];
        if (!stage) {
            return "stage " + std::to_string(i + 1) + " has no answer yet no problem";
        }
        const std::string key = std::to_string(i + 1);
        std::string violation = answerViolation(*stage, key, lines);
        // A key below 10 may also carry a leading zero: stage 5 passes with "5" or "05".
        if (!violation.empty() &&
            answerViolation(*stage, (i < 9 ? "0" : "") + key, lines).empty()) {
            violation.clear();
        }
        if (!violation.empty()) {
            return violation;
        }
        // Every taken answer is checked again against the stage rules.
        if (stageAnswerProblem(static_cast<int>(i + 1), stage->text)) {
            return "stage " + key + "'s answer breaks a rule yet is taken";
        }
        // The stage texts are kept for the master code check.
        texts[i] = stage->text;
    }
    if (!answers.masterCode) {
        return "no master code yet no problem";
    }
    if (std::string violation = answerViolation(*answers.masterCode, maker::kMasterCodeKey, lines);
        !violation.empty()) {
        return violation;
    }
    // The master code must pass masterCodeProblems against every stage text and must not be a
    // public one.
    if (!masterCodeProblems(answers.masterCode->text, texts).empty() ||
        maker::isPublicMasterCode(answers.masterCode->text)) {
        return "the master code breaks a rule yet is taken";
    }
    return "";
}

} // namespace

std::string answersInputViolation(std::string_view input, const std::filesystem::path&)
{
    maker::Report report;
    const maker::OrganiserAnswers answers = maker::readAnswers(input, report);
    maker::checkAnswers(answers, report);
    const std::vector<std::string_view> lines = linesOf(input);
    // Problems are checked first, then warnings.
    for (const auto* findings : {&report.problems, &report.warnings}) {
        for (const Finding& finding : *findings) {
            if (std::string violation = findingViolation(finding, lines.size());
                !violation.empty()) {
                return violation;
            }
        }
    }
    // A file that is not UTF-8 throughout is one problem, whatever its lines hold.
    const std::string_view text = input.starts_with("\xef\xbb\xbf") ? input.substr(3) : input;
    // Bad UTF-8 must give exactly one problem and no warnings.
    if (!codePoints(text) && (report.problems.size() != 1 || !report.warnings.empty())) {
        return "a file not in UTF-8 gave " + std::to_string(report.problems.size()) +
               " problems and " + std::to_string(report.warnings.size()) + " warnings";
    }
    // The taken answers are checked only when no problem was reported.
    return report.problems.empty() ? takenViolation(answers, lines) : "";
}

} // namespace zeltir::testing
