// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What can stand at the output path of punchtally-report, and what a save
// does with each: the program runs as a user would run it, and the document
// is read back by python-docx.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "converter_run.h"
#include "docx_readback.h"

namespace punchtally {
namespace {

namespace fs = std::filesystem;
using testing_support::ConverterLaunch;
using testing_support::file_contents;
using testing_support::TemporaryFolder;

constexpr uid_t NOBODY = 65534;
const std::string OLD_BYTES("old \0 payroll", 13);

// The folders a case uses, with everything in them before the save, and what
// the case set up at the output path.
struct Scene {
  explicit Scene(const fs::path& root) : folder(root / "out"), elsewhere(root / "elsewhere") {
    fs::create_directory(folder);
    fs::create_directory(elsewhere);
    output = folder / "summary.docx";
    document = output;
  }
  ~Scene() {
    for (const fs::path& mount : mounts) ::umount2(mount.c_str(), MNT_DETACH);
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  fs::path folder;
  fs::path elsewhere;
  fs::path output;
  fs::path document;  // where the new document lands: the output or its link's target
  std::optional<rlim_t> file_size_limit;
  std::vector<fs::path> mounts;
};

void write_old(const fs::path& path, mode_t mode) {
  std::ofstream(path, std::ios::binary) << OLD_BYTES;
  fs::permissions(path, static_cast<fs::perms>(mode));
}

struct OutputKind {
  const char* name;
  // Sets up the output path; returns why the case cannot run here, if so.
  std::function<std::optional<std::string>(Scene&)> make;
  const char* cause;  // nullptr: the save succeeds
};

std::set<std::string> listing(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// The type bits, link text, content and access of what stands at a path.
std::string describe(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return "missing";
  std::string text = "type " + std::to_string(status.st_mode & S_IFMT) + " mode " +
                     std::to_string(status.st_mode & 07777) + " owner " + std::to_string(status.st_uid) + ":" +
                     std::to_string(status.st_gid) + " rdev " + std::to_string(status.st_rdev);
  if (S_ISLNK(status.st_mode)) text += " -> " + fs::read_symlink(path).string();
  if (S_ISREG(status.st_mode)) {
    const std::string content = file_contents(path);
    text +=
        content == OLD_BYTES ? " holding the old bytes" : " holding " + std::to_string(content.size()) + " other bytes";
  }
  return text;
}

void PrintTo(const OutputKind& kind, std::ostream* out) { *out << kind.name; }

class SaveOutputKind : public ::testing::TestWithParam<OutputKind> {};

TEST_P(SaveOutputKind, SavesOrRefusesWithoutHarm) {
  TemporaryFolder root;
  Scene scene(root.path());
  if (const auto reason = GetParam().make(scene)) GTEST_SKIP() << *reason;
  const fs::path report = root.path() / "report.txt";
  testing_support::write_report(report, 40);
  std::set<std::string> folder_expected = listing(scene.folder);
  const std::set<std::string> elsewhere_expected = listing(scene.elsewhere);
  const std::string output_before = describe(scene.output);
  const std::string document_before = describe(scene.document);
  struct stat old_document {};
  const bool had_document = ::stat(scene.document.c_str(), &old_document) == 0;

  const ConverterLaunch launch{
      {report.string(), "--quiet", "--start", "03-04-2024", "--end", "03-10-2024", "--output", scene.output.string()},
      root.path(),
      scene.file_size_limit};
  const testing_support::ConverterRun run = run_converter(launch);

  // No temporary file or anything else new, in either folder.
  if (GetParam().cause == nullptr) folder_expected.insert(scene.output.filename());
  EXPECT_EQ(listing(scene.folder), folder_expected);
  EXPECT_EQ(listing(scene.elsewhere), elsewhere_expected);
  if (GetParam().cause != nullptr) {
    EXPECT_EQ(run.exit_code, 1) << "signal " << run.signal;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("'" + scene.output.string() + "'"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().cause), std::string::npos) << run.err;
    EXPECT_EQ(describe(scene.output), output_before);
    EXPECT_EQ(describe(scene.document), document_before);
    return;
  }
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // A link stays the same link; the document lands where it leads.
  if (scene.output != scene.document) {
    EXPECT_EQ(describe(scene.output), output_before);
  }
  const nlohmann::json read = testing_support::read_docx(scene.document);
  ASSERT_FALSE(read["blocks"].empty());
  EXPECT_EQ(read["blocks"].back()["text"], "Verified Grand Total: 360.00 hours");
  struct stat now {};
  ASSERT_EQ(::lstat(scene.document.c_str(), &now), 0);
  EXPECT_TRUE(S_ISREG(now.st_mode));
  if (had_document) {
    EXPECT_EQ(now.st_mode & 07777, old_document.st_mode & 07777);
    EXPECT_EQ(now.st_uid, old_document.st_uid);
    EXPECT_EQ(now.st_gid, old_document.st_gid);
  } else {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(now.st_mode & 07777, 0666 & ~mask);
  }
}

// As root the old file belongs to another user, whom the new file must keep.
std::optional<std::string> private_file(Scene& scene) {
  write_old(scene.output, 0600);
  if (::geteuid() == 0 && ::chown(scene.output.c_str(), NOBODY, NOBODY) != 0) return "cannot give the file away";
  return std::nullopt;
}

std::optional<std::string> new_file(Scene&) { return std::nullopt; }

std::optional<std::string> link_to_file(Scene& scene) {
  scene.document = scene.elsewhere / "real.docx";
  write_old(scene.document, 0640);
  fs::create_symlink("../elsewhere/real.docx", scene.output);
  return std::nullopt;
}

std::optional<std::string> chain_of_links(Scene& scene) {
  scene.document = scene.elsewhere / "real.docx";
  write_old(scene.document, 0604);
  fs::create_symlink(scene.document, scene.elsewhere / "middle.docx");
  fs::create_symlink("../elsewhere/middle.docx", scene.output);
  return std::nullopt;
}

std::optional<std::string> dangling_link(Scene& scene) {
  fs::create_symlink("../elsewhere/gone.docx", scene.output);
  return std::nullopt;
}

std::optional<std::string> link_to_fifo(Scene& scene) {
  scene.document = scene.elsewhere / "pipe";
  if (::mkfifo(scene.document.c_str(), 0600) != 0) return "cannot make a FIFO";
  fs::create_symlink(scene.document, scene.output);
  return std::nullopt;
}

std::optional<std::string> fifo(Scene& scene) {
  if (::mkfifo(scene.output.c_str(), 0600) != 0) return "cannot make a FIFO";
  return std::nullopt;
}

std::optional<std::string> socket_file(Scene& scene) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = scene.output.string();
  if (fd < 0 || path.size() >= sizeof address.sun_path) return "cannot make a socket here";
  path.copy(address.sun_path, path.size());
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  if (!bound) return "cannot bind a socket here";
  return std::nullopt;
}

std::optional<std::string> character_device(Scene& scene) {
  if (::geteuid() != 0) return "only root can make a device node";
  // The numbers of /dev/full, the device the program once replaced.
  if (::mknod(scene.output.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) return "mknod is not allowed here";
  return std::nullopt;
}

std::optional<std::string> folder(Scene& scene) {
  fs::create_directory(scene.output);
  return std::nullopt;
}

// A small file system of its own, filled up to the last block.
std::optional<std::string> full_file_system(Scene& scene) {
  if (::geteuid() != 0) return "only root can mount a small file system";
  if (::mount("none", scene.folder.c_str(), "tmpfs", 0, "size=256k,mode=0755") != 0) return "tmpfs cannot be mounted";
  scene.mounts.push_back(scene.folder);
  write_old(scene.output, 0644);
  std::ofstream filler(scene.folder / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), block.size()) && filler.flush()) {
  }
  return std::nullopt;
}

std::optional<std::string> file_size_limit(Scene& scene) {
  write_old(scene.output, 0644);
  // Below the size of the smallest document.
  scene.file_size_limit = 1024;
  return std::nullopt;
}

INSTANTIATE_TEST_SUITE_P(
    AtTheOutputPath, SaveOutputKind,
    ::testing::Values(OutputKind{"RegularFile0600", private_file, nullptr}, OutputKind{"NoFile", new_file, nullptr},
                      OutputKind{"SymbolicLinkToFile", link_to_file, nullptr},
                      OutputKind{"ChainOfLinks", chain_of_links, nullptr},
                      OutputKind{"DanglingLink", dangling_link, "which does not exist"},
                      OutputKind{"LinkToFifo", link_to_fifo, "a FIFO, not a regular file"},
                      OutputKind{"Fifo", fifo, "a FIFO, not a regular file"},
                      OutputKind{"Socket", socket_file, "a socket, not a regular file"},
                      OutputKind{"CharacterDevice", character_device, "a character device, not a regular file"},
                      OutputKind{"Folder", folder, "Is a directory"},
                      OutputKind{"FileOnFullFileSystem", full_file_system, "No space left on device"},
                      OutputKind{"FileUnderSizeLimit", file_size_limit, "File too large"}),
    [](const auto& test) { return std::string(test.param.name); });

// A rename gives the path a new file: another name of the old one keeps the
// old content whole, rather than a half-written new one.
TEST(SaveHardLink, TheOtherNameKeepsTheOldDocument) {
  TemporaryFolder root;
  const fs::path output = root.path() / "summary.docx";
  const fs::path other = root.path() / "other-name.docx";
  write_old(output, 0644);
  fs::create_hard_link(output, other);
  const fs::path report = root.path() / "report.txt";
  testing_support::write_report(report, 3);

  const auto run = testing_support::run_converter(
      {{report.string(), "--start", "03-04-2024", "--end", "03-10-2024", "--output", output.string()},
       root.path(),
       std::nullopt,
       false});

  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(file_contents(other), OLD_BYTES);
  EXPECT_EQ(fs::hard_link_count(other), 1u);
  EXPECT_EQ(fs::hard_link_count(output), 1u);
  EXPECT_EQ(testing_support::unzip_test(output), 0);
}

}  // namespace
}  // namespace punchtally
