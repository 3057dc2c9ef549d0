#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "files/FileReplacement.h"

namespace {

TEST(FileReplacement, PiecesBecomeTheFileOnlyWhenCommitted) {
    TempFolder folder;
    const std::string fileName = folder.File("pages.pdf");
    WriteBytes(fileName, "old");
    {
        FileReplacement file(fileName);
        ASSERT_TRUE(file.IsOpen());
        file.Write("first ");
        file.Write("second");
        // Until the commit the old file is all there is under the name.
        EXPECT_EQ(ReadBytes(fileName), "old");
        EXPECT_EQ(file.Commit(), WriteOutcome::Written);
    }
    EXPECT_EQ(ReadBytes(fileName), "first second");
    EXPECT_EQ(FolderListing(folder.Path()), "pages.pdf;");
}

TEST(FileReplacement, AnAbandonedReplacementLeavesNoTrace) {
    TempFolder folder;
    const std::string fileName = folder.File("pages.pdf");
    WriteBytes(fileName, "old");
    {
        FileReplacement file(fileName);
        file.Write("half a file");
    }
    EXPECT_EQ(ReadBytes(fileName), "old");
    EXPECT_EQ(FolderListing(folder.Path()), "pages.pdf;");

    FileReplacement inFolder(folder.Path());
    EXPECT_FALSE(inFolder.IsOpen());
    EXPECT_EQ(inFolder.Commit(), WriteOutcome::CannotCreate);
}

TEST(FileReplacement, APipeIsWrittenIntoAndStaysAPipe) {
    TempFolder folder;
    const std::string fifo = folder.File("to-printer");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] {
        std::ifstream in(fifo, std::ios::binary);
        received.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    const WriteOutcome outcome = WriteWholeFile(fifo, "%PDF-1.4 pages");
    reader.join();
    EXPECT_EQ(outcome, WriteOutcome::Written);
    EXPECT_EQ(received, "%PDF-1.4 pages");
    struct stat status {};
    ASSERT_EQ(::stat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(FolderListing(folder.Path()), "to-printer;");
}

unsigned ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// The one temporary file in the folder, or an empty name.
std::string TemporaryFileIn(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".tmp") return entry.path().string();
    return {};
}

// Names such as /dev/stdout stand for a descriptor that is already open; a
// file behind it is written where the descriptor stands (at its end when it
// appends, as after ">>"), never replaced or written from its start.
TEST(FileReplacement, ADescriptorNameIsWrittenIntoThatDescriptorAsItStands) {
    const struct {
        const char* name;  // %d is the descriptor
        int flags;
        off_t position;
        const char* expected;
    } cases[] = {
        {"/dev/fd/%d", O_WRONLY | O_APPEND, 0, "old\nPDF"},
        {"/proc/self/fd/%d", O_WRONLY | O_APPEND, 0, "old\nPDF"},
        {"/dev/stdout", O_WRONLY | O_APPEND, 0, "old\nPDF"},
        {"/dev/fd/%d", O_WRONLY, 2, "olPDF"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string log = folder.File("app.log");
        WriteBytes(log, "old\n");
        struct stat before {};
        ASSERT_EQ(::stat(log.c_str(), &before), 0);
        const int fd = ::open(log.c_str(), c.flags);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::lseek(fd, c.position, SEEK_SET), c.position);
        char name[64];
        std::snprintf(name, sizeof name, c.name, fd);

        WriteOutcome outcome;
        if (std::string(name) == "/dev/stdout") {
            std::fflush(stdout);
            const int savedStdout = ::dup(STDOUT_FILENO);
            ::dup2(fd, STDOUT_FILENO);
            outcome = WriteWholeFile(name, "PDF");
            ::dup2(savedStdout, STDOUT_FILENO);
            ::close(savedStdout);
        } else {
            outcome = WriteWholeFile(name, "PDF");
        }
        ::close(fd);
        EXPECT_EQ(outcome, WriteOutcome::Written) << name;
        EXPECT_EQ(ReadBytes(log), c.expected) << name;
        struct stat after {};
        ASSERT_EQ(::stat(log.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << name << ": the file was replaced";
        EXPECT_EQ(FolderListing(folder.Path()), "app.log;") << name;
    }
    EXPECT_EQ(WriteWholeFile("/dev/fd/987", "PDF"), WriteOutcome::CannotCreate);
}

// Links are followed only where the kernel's protected_symlinks would follow
// them, so that a link planted in a shared folder such as /tmp cannot send
// root's output over another file. Needs root to give links other owners.
TEST(FileReplacement, ALinkPlantedInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: gives a link another user's name";
    constexpr uid_t other = 65534;
    const struct {
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    } cases[] = {
        {01777, 0, other, false},     // planted by another user in a shared folder
        {01777, 0, 0, true},          // the writer's own link
        {01777, other, other, true},  // the folder owner's link
        {00777, 0, other, true},      // not sticky: the folder's owner allows anyone
        {01775, 0, other, true},      // sticky but not writable by all
    };
    TempFolder secrets;
    const std::string secret = secrets.File("secret.conf");
    for (const auto& c : cases) {
        WriteBytes(secret, "secret");
        TempFolder shared;
        ASSERT_EQ(::chown(shared.Path().c_str(), c.folderOwner, 0), 0);
        ASSERT_EQ(::chmod(shared.Path().c_str(), c.folderMode), 0);
        const std::string link = shared.File("labels.pdf");
        ASSERT_EQ(::symlink(secret.c_str(), link.c_str()), 0);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, 0), 0);

        const WriteOutcome outcome = WriteWholeFile(link, "PDF");
        const std::string what = "folder " + std::to_string(c.folderMode) + " of " +
                                 std::to_string(c.folderOwner) + ", link of " +
                                 std::to_string(c.linkOwner);
        EXPECT_EQ(outcome, c.followed ? WriteOutcome::Written : WriteOutcome::CannotCreate) << what;
        EXPECT_EQ(ReadBytes(secret), c.followed ? "PDF" : "secret") << what;
        struct stat status {};
        ASSERT_EQ(::lstat(link.c_str(), &status), 0);
        EXPECT_TRUE(S_ISLNK(status.st_mode)) << what;
        EXPECT_EQ(FolderListing(shared.Path()), "labels.pdf;") << what;
        EXPECT_EQ(FolderListing(secrets.Path()), "secret.conf;") << what;
    }
}

// A link to another user's file that the writer may write (APP.INI made a
// link by someone else, say) is not written through: replacing the file
// would make it the writer's own. Needs root to act as two users.
TEST(FileReplacement, ALinkToAnotherUsersFileIsNotWrittenThrough) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: changes another user's file";
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
    const std::string theirs = folder.File("theirs.ini");
    WriteBytes(theirs, "[Txm]");
    ASSERT_EQ(::chmod(theirs.c_str(), 0666), 0);
    const std::string mine = folder.File("APP.INI");
    const std::string own = folder.File("own.ini");
    const pid_t child = ::fork();
    if (child == 0) {
        // As another user: a link of its own to root's file, and one to its
        // own file, which it may write through.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
        if (::symlink(theirs.c_str(), mine.c_str()) != 0) ::_exit(11);
        WriteBytes(own, "own");
        const std::string ownLink = folder.File("own-link.ini");
        if (::symlink(own.c_str(), ownLink.c_str()) != 0) ::_exit(12);
        if (WriteWholeFile(ownLink, "written") != WriteOutcome::Written) ::_exit(13);
        ::_exit(WriteWholeFile(mine, "[Txm]\nW=1") == WriteOutcome::CannotCreate ? 0 : 14);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(theirs), "[Txm]");
    EXPECT_EQ(ReadBytes(own), "written");
    struct stat owner {};
    ASSERT_EQ(::stat(theirs.c_str(), &owner), 0);
    EXPECT_EQ(owner.st_uid, 0u);
}

// The new file is readable by its owner alone while it is written, and takes
// the old file's permissions (or, for a new name, those the umask leaves)
// only when it takes the name.
TEST(FileReplacement, TheNewFileIsPrivateUntilItTakesTheName) {
    TempFolder folder;
    const mode_t savedMask = ::umask(027);
    for (const unsigned oldMode : {0600u, 0644u, 0u}) {
        const std::string fileName = folder.File("out" + std::to_string(oldMode) + ".pdf");
        if (oldMode != 0) {
            WriteBytes(fileName, "old");
            ASSERT_EQ(::chmod(fileName.c_str(), oldMode), 0);
        }
        FileReplacement file(fileName);
        file.Write("new");
        const std::string temporary = TemporaryFileIn(folder.Path());
        ASSERT_FALSE(temporary.empty());
        EXPECT_EQ(ModeOf(temporary), 0600u);
        EXPECT_EQ(file.Commit(), WriteOutcome::Written);
        EXPECT_EQ(ModeOf(fileName), oldMode != 0 ? oldMode : 0640u);
    }
    ::umask(savedMask);
}

// SIGINT, SIGTERM and SIGHUP while a file is being written remove the new
// file and end the process with the signal; the old file stays as it was.
TEST(FileReplacement, ATerminationSignalRemovesTheNewFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        TempFolder folder;
        const std::string fileName = folder.File("out.pdf");
        WriteBytes(fileName, "old");
        ASSERT_EQ(::chmod(fileName.c_str(), 0600), 0);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileReplacement file(fileName);
            file.Write("half a file");
            if (::write(ready[1], "r", 1) != 1) ::_exit(2);
            for (;;) ::pause();
        }
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        const std::string temporary = TemporaryFileIn(folder.Path());
        ASSERT_FALSE(temporary.empty());
        EXPECT_EQ(ModeOf(temporary), 0600u);

        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << signal;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(FolderListing(folder.Path()), "out.pdf;") << "signal " << signal;
        EXPECT_EQ(ReadBytes(fileName), "old");
        EXPECT_EQ(ModeOf(fileName), 0600u);
    }
}

}  // namespace
