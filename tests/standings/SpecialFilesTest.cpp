#include "ResultInputs.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zeltir::standings {
namespace {

namespace fs = std::filesystem;

// A result file of the fixture contest, copied into `folder`.
void copyResultFile(const char* name, const fs::path& folder)
{
    fs::copy_file(fs::path(ZELTIR_STANDINGS_FIXTURES) / "contest" / name, folder / name);
}

// A listening socket's name in the folder, for as long as it lives.
class SocketName
{
  public:
    explicit SocketName(const fs::path& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.native().copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~SocketName() { ::close(fd_); }
    SocketName(const SocketName&) = delete;
    SocketName& operator=(const SocketName&) = delete;

  private:
    int fd_;
};

// A pipe with no writer, a device and a socket would each block a reader or feed it for ever;
// here each is reported with what it is, whether it stands in the folder itself, behind a link,
// or is named on the command line, and the plain files around them are read.
TEST(SpecialFiles, AreReportedWithTheirKindAndNeverRead)
{
    const testing::TempFolder outside;
    copyResultFile("res_loc_.txt", outside.path());
    ASSERT_EQ(::mkfifo((outside.path() / "pipe").c_str(), 0600), 0);

    const testing::TempFolder temp;
    const fs::path folder = temp.path() / "results";
    fs::create_directory(folder);
    copyResultFile("res_loc_12.txt", folder);
    ASSERT_EQ(::mkfifo((folder / "res_loc_2.txt").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "res_loc_3.txt");
    fs::create_symlink(outside.path() / "pipe", folder / "res_loc_4.txt");
    fs::create_symlink(outside.path() / "res_loc_.txt", folder / "res_loc_.txt");
    fs::create_symlink(folder / "missing", folder / "res_loc_6.txt");
    fs::create_directory_symlink(outside.path(), folder / "res_loc_7.txt");
    const SocketName socket(folder / "res_loc_8.txt");
    ASSERT_EQ(::mkfifo((temp.path() / "res_loc_9.txt").c_str(), 0600), 0);

    const ReadResult result =
        readInputs({folder.string(), (temp.path() / "res_loc_9.txt").string()});
    EXPECT_EQ(result.runs.size(), 8u);
    std::vector<std::string> problems;
    for (const Problem& problem : result.problems) {
        problems.push_back(describe(problem));
    }
    const std::string in = folder.string() + "/res_loc_";
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  in + "2.txt: не прочитан: не файл, а канал (FIFO)",
                  in + "3.txt: не прочитан: ссылка не на файл, а на устройство",
                  in + "4.txt: не прочитан: ссылка не на файл, а на канал (FIFO)",
                  in + "6.txt: не прочитан: ссылка ведёт в никуда",
                  in + "7.txt: не прочитан: ссылка не на файл, а на папку",
                  in + "8.txt: не прочитан: не файл, а сокет",
                  temp.path().string() + "/res_loc_9.txt: не прочитан: не файл, а канал (FIFO)",
              }));
}

} // namespace
} // namespace zeltir::standings
