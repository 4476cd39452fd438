// The memo find tests' host: a TMemoFind on the shown form, the questions it asks answered
// from a list (Yes when the list runs out), and a log of its questions and events.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "components/memo_find/MemoFind.h"
#include "tests/support/TestHost.h"

inline const TFindOptions kDown{frDown};
inline const TFindOptions kUp{};

class MemoFindTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    memo = Make<TMemoFind>(10, 10, 380, 200);
    SetMessageBoxHook([this](const AnsiString& Text, const AnsiString& Caption, UINT Type) {
      questions.push_back({Text, Caption, Type});
      Log("ask");
      if (answers.empty()) return IDYES;
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    });
    memo->OnReplace = [this](TObject*, int SelStart, bool& Replace) {
      Log("replace " + std::to_string(SelStart));
      Replace = !veto;
    };
    memo->OnChangeFile = [this](TObject*, const AnsiString Filename, bool IsLastFile) {
      Log("load " + NameOf(Filename) + (IsLastFile ? " last" : ""));
    };
    memo->OnSave = [this](TObject*, const AnsiString Filename, bool& Save) {
      Log("save " + NameOf(Filename));
      if (onSave) onSave(Filename, Save);
    };
  }
  void TearDown() override {
    SetMessageBoxHook(nullptr);
    ControlTest::TearDown();
  }

  // The memo's text and search text; the caret at 0.
  void Prepare(const AnsiString& Text, const AnsiString& Find, const AnsiString& Replace = "") {
    memo->SetText(Text);
    memo->SetTextFind(Find);
    memo->SetTextReplace(Replace);
  }

  // A loop that does not end fails its test instead of hanging it.
  void Log(const std::string& Entry) {
    log.push_back(Entry);
    if (log.size() > 500) throw std::runtime_error("the loop does not end: " + Entry);
  }

  static std::string Joined(const std::vector<std::string>& Entries) {
    std::string joined;
    for (const std::string& e : Entries) joined += (joined.empty() ? "" : ", ") + e;
    return joined;
  }

  static std::string NameOf(const AnsiString& Path) {
    const size_t slash = Path.rfind('/');
    return slash == AnsiString::npos ? Path : Path.substr(slash + 1);
  }

  struct Question {
    AnsiString Text, Caption;
    UINT Type;
  };

  TMemoFind* memo = nullptr;
  std::deque<int> answers;
  std::vector<Question> questions;
  std::vector<std::string> log;
  bool veto = false;
  std::function<void(const AnsiString& Filename, bool& Save)> onSave;
};
