// Loading each stage picture as the program does, beside the floor: libjpeg-turbo decoding the
// same bytes, already in memory, into a plain buffer of RGB rows. The repetitions of all
// benchmarks run randomly interleaved, and each pair's medians are set side by side at the end.
// The comparison uses processor time: decoding runs on one thread, and on a busy machine the wall
// clock also counts the time the thread waited for a processor.
#include "OwnContent.h"
#include "PictureBox.h"
#include "Pictures.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <jpeglib.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zeltir {
namespace {

const std::string kOurs = "loadPicture/";
const std::string kBare = "libjpeg-turbo/";

using windowset::PictureFile;

QByteArray pictureBytes(const QString& name)
{
    const std::string_view bytes = ownPicture(name.toStdString());
    if (bytes.empty()) {
        qFatal("no picture %s", qPrintable(name));
    }
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The pictures are the program's own, so libjpeg's default of ending the process on an error
// will do.
std::unique_ptr<unsigned char[]> bareDecode(const QByteArray& bytes)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t{info.output_width} * 3;
    std::unique_ptr<unsigned char[]> pixels(new unsigned char[stride * info.output_height]);
    std::vector<JSAMPROW> rows(info.output_height);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row] = pixels.get() + row * stride;
    }
    while (info.output_scanline < info.output_height) {
        jpeg_read_scanlines(&info, rows.data() + info.output_scanline,
                            info.output_height - info.output_scanline);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}

void registerStage(const PictureFile& picture)
{
    const QString name =
        QString::fromUtf8(picture.name.data(), static_cast<qsizetype>(picture.name.size()));
    benchmark::RegisterBenchmark((kOurs + name.toStdString()).c_str(),
                                 [picture](benchmark::State& state) {
                                     for (auto _ : state) {
                                         const QImage decoded = loadPicture(picture);
                                         benchmark::DoNotOptimize(decoded.constBits());
                                     }
                                 })
        ->Unit(benchmark::kMicrosecond);
    if (picture.format != windowset::PictureFormat::Jpeg) {
        return; // A bitmap: libjpeg has nothing to set against it.
    }
    const QByteArray bytes = pictureBytes(name);
    benchmark::RegisterBenchmark((kBare + name.toStdString()).c_str(),
                                 [bytes](benchmark::State& state) {
                                     for (auto _ : state) {
                                         const auto pixels = bareDecode(bytes);
                                         benchmark::DoNotOptimize(pixels.get());
                                     }
                                 })
        ->Unit(benchmark::kMicrosecond);
}

// Prints the medians and keeps each benchmark's median processor time, in microseconds.
class MedianKeeper : public benchmark::ConsoleReporter
{
  public:
    MedianKeeper() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
                shown.push_back(run);
            }
        }
        ConsoleReporter::ReportRuns(shown);
    }

    std::map<std::string, double> medians;
};

// Pictures left out by a --benchmark_filter are left out here too.
void printComparison(const std::map<std::string, double>& medians)
{
    std::printf("\nPicture loading, median processor time per picture (us): loadPicture against "
                "a bare libjpeg-turbo decode of the same bytes\n");
    double ours = 0;
    double bare = 0;
    double worst = 0;
    for (const PictureFile& picture : windowset::kStagePictures) {
        const std::string name(picture.name);
        const auto load = medians.find(kOurs + name);
        const auto floor = medians.find(kBare + name);
        if (load == medians.end()) {
            continue;
        }
        if (floor == medians.end()) {
            std::printf("  %s  ours %8.1f\n", name.c_str(), load->second);
            continue;
        }
        const double ratio = load->second / floor->second;
        ours += load->second;
        bare += floor->second;
        worst = std::max(worst, ratio);
        std::printf("  %s  ours %8.1f  bare %8.1f  ratio %.3f\n", name.c_str(), load->second,
                    floor->second, ratio);
    }
    if (bare > 0) {
        std::printf("  JPEG pictures together: ours %.1f  bare %.1f  ratio %.3f (target at most "
                    "1.10), highest single ratio %.3f\n",
                    ours, bare, ours / bare, worst);
    }
}

} // namespace
} // namespace zeltir

int main(int argc, char* argv[])
{
    // Defaults first, so that flags given on the command line override them.
    std::vector<char*> arguments{argv[0]};
    const char* defaults[] = {"--benchmark_repetitions=7", "--benchmark_min_time=0.1",
                              "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true"};
    for (const char* flag : defaults) {
        arguments.push_back(const_cast<char*>(flag));
    }
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }
    for (const zeltir::windowset::PictureFile& picture : zeltir::windowset::kStagePictures) {
        zeltir::registerStage(picture);
    }
    zeltir::MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    zeltir::printComparison(reporter.medians);
    return 0;
}
