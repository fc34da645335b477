// The answer check's cost: one Argon2id derivation at the contest's cost, as every "Далее" makes
// it, and what that cost means for someone who copies the program and guesses offline.
//
// Usage: zeltir_answer_derivation_bench [DERIVATIONS]
//
// Each derivation is timed by the wall clock and by the processor time of this thread. On a
// shared machine other work stretches even the processor time (the derivation is bound by memory
// traffic), so the guessing table takes the fastest derivation seen: the rate a guesser gets on
// one core of this machine when nothing else runs. Resident memory is read before, during (the
// peak) and after the derivations, to show the derivation's memory given back after each one.
#include "OwnContent.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace zeltir {
namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// What a guesser must try to be sure of a text: every text of its form.
struct Target
{
    const char* what;
    double candidates;
};

std::vector<Target> targets()
{
    const double cyrillic = 33;
    const double latin = 26;
    // An n-digit number has no leading zero.
    const auto number = [](int digits) { return 9 * std::pow(10.0, digits - 1); };
    return {
        {"stage 1: lower-case Cyrillic word, 10 letters", std::pow(cyrillic, 10)},
        {"stage 2: number, 2 digits", number(2)},
        {"stage 3: number, 7 digits", number(7)},
        {"stage 4: number, 2 digits", number(2)},
        {"stage 5: lower-case Latin word, 5 letters", std::pow(latin, 5)},
        {"stage 6: one digit", 10},
        {"stage 7: one upper-case Cyrillic letter", cyrillic},
        {"stage 8: number, 3 digits", number(3)},
        {"stage 9: lower-case Cyrillic word, 5 letters", std::pow(cyrillic, 5)},
        {"stage 10: number, 7 digits", number(7)},
        // 19 letters in four words: 816 ways to cut them.
        {"stage 11: Cyrillic sentence of four words, 24 characters", std::pow(cyrillic, 19) * 816},
        {"stage 12: number, 2 digits", number(2)},
        {"stage 13: lower-case Cyrillic word, 8 letters", std::pow(cyrillic, 8)},
        {"stage 14: number, 7 digits", number(7)},
        {"stage 15: number, 4 digits", number(4)},
        // 11 letters in two capitalised words of at least two letters: 8 ways to cut them.
        {"stage 16: two capitalised Latin words, 12 characters", std::pow(latin, 11) * 8},
        {"stage 17: 6 Cyrillic letters and 3 digits", std::pow(cyrillic, 6) * 1e3},
        {"stage 18: capitalised Cyrillic word, 12 letters", std::pow(cyrillic, 12)},
        {"stage 19: d.ddd and two Cyrillic letters", 1e4 * cyrillic * cyrillic},
        // 14 letters in two words: 13 ways to cut them.
        {"stage 20: two lower-case Cyrillic words, 15 characters", std::pow(cyrillic, 14) * 13},
        {"master code, default shape: letter, 4 digits, letter", latin * 1e4 * latin},
        {"8 random lower-case Latin letters and digits", std::pow(36.0, 8)},
    };
}

int run(int derivations)
{
    startAnswerDerivation();
    // The built contest's salt and cost, from the content attached to this program.
    const AnswerTable& table = std::get<ContentView>(ownContent()).answers;
    const DerivationCost cost = table.cost;
    // Any text of the master code's shape costs the same; this one is no code of the contest.
    const auto derive = [&] { return deriveAnswerDigest("a1234b", table.salt, cost); };
    derive();
    const double residentBefore = residentMiB();
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    for (int i = 0; i < derivations; ++i) {
        const auto startedWall = std::chrono::steady_clock::now();
        const double startedCpu = threadCpuMs();
        derive();
        cpuMs.push_back(threadCpuMs() - startedCpu);
        wallMs.push_back(std::chrono::duration<double, std::milli>(
                             std::chrono::steady_clock::now() - startedWall)
                             .count());
    }
    const double fastestMs = *std::min_element(cpuMs.begin(), cpuMs.end());
    const double perCore = 1e3 / fastestMs;
    std::printf("Argon2id derivation at the contest's cost (%u KiB, %u passes), %d derivations\n",
                cost.memoryKiB, cost.passes, derivations);
    std::printf("  median: wall clock %.2f ms, processor %.2f ms\n", median(wallMs), median(cpuMs));
    std::printf("  fastest: processor %.2f ms, %.2f derivations a second a core\n", fastestMs,
                perCore);
    std::printf("  resident memory: %.1f MiB before, %.1f MiB after, peak %.1f MiB\n",
                residentBefore, residentMiB(), peakResidentMiB());

    std::printf("\nTrying every text of a form offline at the fastest rate, on one core\n");
    std::printf("  %-58s %12s %12s\n", "form", "texts", "CPU-days");
    for (const Target& target : targets()) {
        std::printf("  %-58s %12.3g %12.3g\n", target.what, target.candidates,
                    target.candidates / perCore / 86400);
    }
    return 0;
}

} // namespace
} // namespace zeltir

int main(int argc, char* argv[])
{
    const int derivations = argc > 1 ? std::atoi(argv[1]) : 31;
    if (argc > 2 || derivations < 1) {
        std::fprintf(stderr, "usage: %s [DERIVATIONS]\n", argv[0]);
        return 2;
    }
    try {
        return zeltir::run(derivations);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zeltir_answer_derivation_bench: %s\n", error.what());
        return 1;
    }
}
