// Walks through Files in a scratch folder: what is loaded and offered in which order, names that
// are no regular files, upward walks, a list changed on the way, and failed writes and loads
// that lose and skip nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "MemoFindHost.h"
#include "tests/support/FileCases.h"

namespace {

namespace fs = std::filesystem;

class MemoFindWalk : public MemoFindTest {
 protected:
  std::string Path(const std::string& Name) const { return scratch.Path(Name); }
  std::string Write(const std::string& Name, const std::string& Bytes) {
    TScratchFolder::Write(Path(Name), Bytes);
    return Path(Name);
  }
  std::string Read(const std::string& Name) const { return TScratchFolder::Read(Path(Name)); }
  void SetFiles(const std::vector<std::string>& Paths) {
    TStringList names;
    for (const std::string& p : Paths) names.Add(p);
    memo->SetFiles(&names);
  }

  TScratchFolder scratch;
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
  const std::string pipe = file_cases::Fifo(scratch, "pipe");
  // A device where one can be made (else the pipe once more).
  std::string device = file_cases::NullDevice(scratch);
  if (device.empty()) device = pipe;
  const std::string last = Write("last.txt", "x\r\nx");
  SetFiles({first, Path("missing.txt"), Path("folder"), pipe, device, last});
  const auto before = scratch.Listing();
  Prepare("no match", "x");

  EXPECT_TRUE(memo->FindNext(kDown));
  EXPECT_EQ(memo->Text(), "a x\r\n");
  EXPECT_EQ(memo->SelStart(), 2);
  EXPECT_EQ(memo->CurrentFile(), first);
  EXPECT_TRUE(memo->FindNext(kDown));
  EXPECT_EQ(memo->CurrentFile(), last);
  EXPECT_EQ(memo->FileIndex(), 5);
  EXPECT_EQ(memo->SelStart(), 0);
  EXPECT_TRUE(memo->FindNext(kDown));
  EXPECT_EQ(memo->SelStart(), 3);
  EXPECT_FALSE(memo->FindNext(kDown));
  EXPECT_FALSE(memo->FindNext(kDown));
  EXPECT_EQ(Joined(log), "load first.txt, load last.txt last");
  EXPECT_EQ(scratch.Listing(), before);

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
  const auto before = scratch.Listing();
  answers = {IDYES, IDCANCEL};
  EXPECT_TRUE(memo->ReplaceAll(kDown)) << "one replacement came before the Cancel";
  EXPECT_EQ(Joined(log), "ask, replace 5, load one.txt, ask");
  EXPECT_EQ(scratch.Listing(), before);
  EXPECT_EQ(memo->Text(), "a x b\r\n");
  answers = {IDCANCEL};
  EXPECT_FALSE(memo->ReplaceAll(kDown));
  EXPECT_EQ(scratch.Listing(), before);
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

// Makes the folder read-only while it lives; for root, who may write to it all the same, writes
// past a few bytes fail too.
class TWriteFailure {
 public:
  explicit TWriteFailure(const fs::path& Folder) : FFolder(Folder) {
    fs::permissions(FFolder,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (::geteuid() == 0) FLimit = std::make_unique<TFileSizeLimit>(2);
  }
  ~TWriteFailure() {
    FLimit.reset();
    fs::permissions(FFolder, fs::perms::owner_write, fs::perm_options::add);
  }

 private:
  fs::path FFolder;
  std::unique_ptr<TFileSizeLimit> FLimit;
};

TEST_F(MemoFindReplaceWalk, AFailedWriteLosesAndSkipsNothing) {
  memo->SetConfirmReplace(false);
  std::unique_ptr<TWriteFailure> failure;
  onSave = [&](const AnsiString&, bool&) {
    failure = std::make_unique<TWriteFailure>(scratch.Dir());
  };
  EXPECT_TRUE(memo->ReplaceNext(kDown));
  EXPECT_TRUE(memo->ReplaceNext(kDown));  // one.txt: "a Y b"
  const auto before = scratch.Listing();
  EXPECT_THROW_CONTAINING(memo->ReplaceNext(kDown), EFCreateError, Path("one.txt"));
  failure.reset();
  EXPECT_EQ(scratch.Listing(), before) << "the file as it was, and no temporary file";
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
