// Walks through Files in a scratch folder: what is loaded and offered in which order, names that
// are no regular files, upward walks, a list changed on the way, and failed writes and loads
// that lose and skip nothing.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "MemoFindHost.h"

namespace {

namespace fs = std::filesystem;

class MemoFindWalk : public MemoFindTest {
 protected:
  void SetUp() override {
    MemoFindTest::SetUp();
    std::string pattern = ::testing::TempDir() + "memo-find-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    ::chmod(dir.c_str(), 0755);
    std::error_code ec;
    fs::remove_all(dir, ec);
    MemoFindTest::TearDown();
  }

  std::string Path(const std::string& Name) const { return (dir / Name).string(); }
  std::string Write(const std::string& Name, const std::string& Bytes) {
    std::ofstream(Path(Name), std::ios::binary) << Bytes;
    return Path(Name);
  }
  std::string Read(const std::string& Name) const {
    std::ifstream in(Path(Name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every entry of the folder with its size and contents, to see what a call left there.
  std::vector<std::string> Listing() const {
    std::vector<std::string> entries;
    for (const auto& e : fs::directory_iterator(dir)) {
      std::string entry = e.path().filename().string();
      if (e.is_regular_file()) entry += " holds \"" + Read(entry) + "\"";
      entries.push_back(entry);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  }
  void SetFiles(const std::vector<std::string>& Paths) {
    TStringList names;
    for (const std::string& p : Paths) names.Add(p);
    memo->SetFiles(&names);
  }

  fs::path dir;
};

// Two files holding the search text "x", the memo holding it too.
class MemoFindReplaceWalk : public MemoFindWalk {
 protected:
  void SetUp() override {
    MemoFindWalk::SetUp();
    SetFiles({Write("one.txt", "a x b"), Write("two.txt", "x")});
    Prepare("memo x", "x", "Y");
  }
};

TEST_F(MemoFindWalk, FindWalkPassesOverWhatIsNoRegularFileAndWritesNothing) {
  const std::string first = Write("first.txt", "a x");
  fs::create_directory(Path("folder"));
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
  const std::string last = Write("last.txt", "x\r\nx");
  SetFiles({first, Path("missing.txt"), Path("folder"), Path("pipe"), last});
  const auto before = Listing();
  Prepare("no match", "x");

  EXPECT_TRUE(memo->FindNext(kDown));
  EXPECT_EQ(memo->Text(), "a x\r\n");
  EXPECT_EQ(memo->SelStart(), 2);
  EXPECT_EQ(memo->CurrentFile(), first);
  EXPECT_TRUE(memo->FindNext(kDown));
  EXPECT_EQ(memo->CurrentFile(), last);
  EXPECT_EQ(memo->FileIndex(), 4);
  EXPECT_EQ(memo->SelStart(), 0);
  EXPECT_TRUE(memo->FindNext(kDown));
  EXPECT_EQ(memo->SelStart(), 3);
  EXPECT_FALSE(memo->FindNext(kDown));
  EXPECT_FALSE(memo->FindNext(kDown));
  EXPECT_EQ(Joined(log), "load first.txt, load last.txt last");
  EXPECT_EQ(Listing(), before);

  // Upward from there: the first file again, its caret at the end.
  log.clear();
  memo->SetSelStart(0);
  EXPECT_TRUE(memo->FindNext(kUp));
  EXPECT_EQ(memo->CurrentFile(), first);
  EXPECT_EQ(memo->SelStart(), 2);
  EXPECT_FALSE(memo->FindNext(kUp));
  EXPECT_EQ(Joined(log), "load first.txt last");
}

TEST_F(MemoFindReplaceWalk, OffersEachFileBeforeTheNextIsLoaded) {
  memo->SetConfirmReplace(false);
  EXPECT_TRUE(memo->ReplaceAll(kDown));
  EXPECT_EQ(Joined(log),
            "replace 5, load one.txt, replace 2, save one.txt, load two.txt last, replace 0, "
            "save two.txt");
  EXPECT_EQ(Read("one.txt"), "a Y b\r\n");
  EXPECT_EQ(Read("two.txt"), "Y\r\n");
  EXPECT_EQ(memo->Text(), "Y\r\n");
}

TEST_F(MemoFindReplaceWalk, NoToEveryQuestionStillWritesBothFiles) {
  answers.assign(10, IDNO);
  EXPECT_FALSE(memo->ReplaceAll(kDown));
  EXPECT_EQ(Joined(log),
            "ask, load one.txt, ask, save one.txt, load two.txt last, ask, "
            "save two.txt");
  EXPECT_EQ(Read("one.txt"), "a x b\r\n") << "written back, in CR LF form";
  EXPECT_EQ(Read("two.txt"), "x\r\n");
}

TEST_F(MemoFindReplaceWalk, OnSaveFalseKeepsThatFile) {
  memo->SetConfirmReplace(false);
  onSave = [](const AnsiString& Name, bool& Save) { Save = Name.find("one") == AnsiString::npos; };
  EXPECT_TRUE(memo->ReplaceAll(kDown));
  EXPECT_EQ(Read("one.txt"), "a x b");
  EXPECT_EQ(Read("two.txt"), "Y\r\n");
}

TEST_F(MemoFindReplaceWalk, CancelWritesNothing) {
  const auto before = Listing();
  answers = {IDYES, IDCANCEL};
  EXPECT_TRUE(memo->ReplaceAll(kDown)) << "one replacement came before the Cancel";
  EXPECT_EQ(Joined(log), "ask, replace 5, load one.txt, ask");
  EXPECT_EQ(Listing(), before);
  EXPECT_EQ(memo->Text(), "a x b\r\n");
  answers = {IDCANCEL};
  EXPECT_FALSE(memo->ReplaceAll(kDown));
  EXPECT_EQ(Listing(), before);
}

TEST_F(MemoFindReplaceWalk, UpwardWalksTheListBackwards) {
  memo->SetConfirmReplace(false);
  EXPECT_TRUE(memo->ReplaceAll(kUp));
  EXPECT_EQ(Joined(log),
            "replace 5, load two.txt, replace 0, save two.txt, load one.txt last, replace 2, "
            "save one.txt");
  EXPECT_EQ(Read("one.txt"), "a Y b\r\n");
  EXPECT_EQ(Read("two.txt"), "Y\r\n");
}

// A replace walk step by step: ReplaceNext goes on where the last call stopped; a file with
// nothing to replace is still offered once when the walk leaves it.
TEST_F(MemoFindReplaceWalk, ReplaceNextContinuesTheWalk) {
  Write("one.txt", "nothing here");
  memo->SetConfirmReplace(false);
  EXPECT_TRUE(memo->ReplaceNext(kDown));
  EXPECT_TRUE(memo->ReplaceNext(kDown));
  EXPECT_FALSE(memo->ReplaceNext(kDown));
  EXPECT_EQ(Joined(log),
            "replace 5, load one.txt, save one.txt, load two.txt last, replace 0, save two.txt");
  EXPECT_EQ(Read("one.txt"), "nothing here\r\n");
}

TEST_F(MemoFindReplaceWalk, ChangingFilesRestartsTheWalkAndKeepsTheText) {
  Prepare("memo", "x");
  EXPECT_TRUE(memo->FindNext(kDown));
  EXPECT_EQ(memo->CurrentFile(), Path("one.txt"));
  memo->Files()->Add(Write("three.txt", "x"));
  EXPECT_EQ(memo->FileIndex(), -1);
  EXPECT_EQ(memo->CurrentFile(), "");
  EXPECT_EQ(memo->Text(), "a x b\r\n");
  EXPECT_TRUE(memo->FindNext(kDown));
  EXPECT_EQ(Joined(log), "load one.txt, load one.txt");
  EXPECT_TRUE(memo->FindNext(kDown));
  EXPECT_TRUE(memo->FindNext(kDown));
  EXPECT_EQ(Joined(log), "load one.txt, load one.txt, load two.txt, load three.txt last");
  // Files assigned anew: the same.
  TStringList names;
  names.Add(Path("two.txt"));
  memo->SetFiles(&names);
  EXPECT_EQ(memo->FileIndex(), -1);
  EXPECT_EQ(memo->Files()->Count(), 1);
  memo->SetFiles(nullptr);
  EXPECT_EQ(memo->Files()->Count(), 0);
}

// A list changed by a handler during the walk ends that call; the next starts over.
TEST_F(MemoFindReplaceWalk, FilesChangedInsideAnEventEndTheCall) {
  Prepare("memo", "zzz");
  int loads = 0;
  memo->OnChangeFile = [&](TObject*, const AnsiString, bool) {
    ++loads;
    memo->Files()->Add(Path("two.txt"));
  };
  EXPECT_FALSE(memo->FindNext(kDown));
  EXPECT_EQ(loads, 1);
  memo->SetConfirmReplace(false);
  EXPECT_FALSE(memo->ReplaceAll(kDown));
  EXPECT_EQ(loads, 2);
}

// Makes the folder read-only while it lives; for root, who may write to it anyway, writes past
// a few bytes fail too (with SIGXFSZ ignored).
class TWriteFailure {
 public:
  explicit TWriteFailure(const fs::path& Folder) : FFolder(Folder) {
    ::chmod(FFolder.c_str(), 0555);
    if (::geteuid() != 0) return;
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &FSaved);
    rlimit small = FSaved;
    small.rlim_cur = 2;
    ::setrlimit(RLIMIT_FSIZE, &small);
    FLimited = true;
  }
  ~TWriteFailure() {
    ::chmod(FFolder.c_str(), 0755);
    if (!FLimited) return;
    ::setrlimit(RLIMIT_FSIZE, &FSaved);
    std::signal(SIGXFSZ, FOldHandler);
  }

 private:
  fs::path FFolder;
  bool FLimited = false;
  rlimit FSaved{};
  void (*FOldHandler)(int) = nullptr;
};

TEST_F(MemoFindReplaceWalk, AFailedWriteLosesAndSkipsNothing) {
  memo->SetConfirmReplace(false);
  std::unique_ptr<TWriteFailure> failure;
  onSave = [&](const AnsiString&, bool&) { failure = std::make_unique<TWriteFailure>(dir); };
  EXPECT_TRUE(memo->ReplaceNext(kDown));
  EXPECT_TRUE(memo->ReplaceNext(kDown));  // one.txt: "a Y b"
  const auto before = Listing();
  EXPECT_THROW_CONTAINING(memo->ReplaceNext(kDown), EFCreateError, Path("one.txt"));
  failure.reset();
  EXPECT_EQ(Listing(), before) << "the file as it was, and no temporary file";
  EXPECT_EQ(memo->Text(), "a Y b\r\n");
  EXPECT_EQ(memo->CurrentFile(), Path("one.txt"));
  EXPECT_EQ(memo->FileIndex(), 0);

  onSave = nullptr;
  EXPECT_TRUE(memo->ReplaceNext(kDown));
  EXPECT_EQ(Read("one.txt"), "a Y b\r\n");
  EXPECT_EQ(Joined(log),
            "replace 5, load one.txt, replace 2, save one.txt, save one.txt, load two.txt last, "
            "replace 0");
}

TEST_F(MemoFindReplaceWalk, AFailedLoadKeepsTheTextAndGoesPastTheFile) {
  memo->SetConfirmReplace(false);
  // Between the look for the next file and its load, it becomes a folder.
  onSave = [&](const AnsiString&, bool&) {
    fs::remove(Path("two.txt"));
    fs::create_directory(Path("two.txt"));
  };
  EXPECT_TRUE(memo->ReplaceNext(kDown));
  EXPECT_TRUE(memo->ReplaceNext(kDown));
  EXPECT_THROW_CONTAINING(memo->ReplaceNext(kDown), EFOpenError, Path("two.txt"));
  EXPECT_EQ(memo->Text(), "a Y b\r\n");
  EXPECT_EQ(memo->CurrentFile(), Path("one.txt"));
  EXPECT_EQ(memo->FileIndex(), 1);
  EXPECT_EQ(Read("one.txt"), "a Y b\r\n");
  onSave = nullptr;
  EXPECT_FALSE(memo->ReplaceNext(kDown)) << "past the file that failed: the end";
  EXPECT_EQ(Joined(log), "replace 5, load one.txt, replace 2, save one.txt, save one.txt");
}

}  // namespace
