// The publishing order of a unit of files, on whatever system implements its steps: a step that
// fails for one file (made to fail through the steps' seam) leaves every target as it was and
// no staged or kept-aside file behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "os/publish.h"
#include "tests/support/scratch_folder.h"

namespace {

// The system's steps, except that the fail_at-th call of one step (counted from 1) fails.
struct InjectedFailure {
  enum Step { kFinish, kMove } step = kMove;
  int fail_at = 0;
  int calls = 0;
};
InjectedFailure g_failure;

bool FailsNow(InjectedFailure::Step step) {
  return g_failure.step == step && ++g_failure.calls == g_failure.fail_at;
}

const PublishSteps kFailingSteps = {
    [](OutputFile& file) {
      if (FailsNow(InjectedFailure::kFinish)) return FileError::kNoSpace;
      return SystemPublishSteps().finish(file);
    },
    [](OutputFile& file) { SystemPublishSteps().keep_aside(file); },
    [](OutputFile& file) {
      if (FailsNow(InjectedFailure::kMove)) return FileError::kAccessDenied;
      return SystemPublishSteps().move_into_place(file);
    },
    [](OutputFile& file) { SystemPublishSteps().put_back(file); },
};

// As above, on a file system without hard links: nothing can be kept aside.
const PublishSteps kNoHardLinks = {
    kFailingSteps.finish,
    [](OutputFile&) {},
    kFailingSteps.move_into_place,
    kFailingSteps.put_back,
};

class PublishOrder : public ::testing::Test {
 protected:
  ~PublishOrder() override { SetPublishStepsForTesting(nullptr); }

  // Fails the fail_at-th call of step in the next publish.
  void FailAt(InjectedFailure::Step step, int fail_at, const PublishSteps& steps = kFailingSteps) {
    g_failure = {step, fail_at, 0};
    SetPublishStepsForTesting(&steps);
  }

  // Publishes "new-<name>" to each name under rule.
  bool Publish(const std::vector<std::string>& names, std::vector<FileFailure>* failures,
               ReplaceRule rule = ReplaceRule::kReplace) {
    contents_.clear();
    for (const std::string& name : names) contents_.push_back("new-" + name);
    std::vector<FileToPublish> files;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const auto* data = reinterpret_cast<const std::uint8_t*>(contents_[i].data());
      files.push_back({dir_.Path(names[i]), {data, contents_[i].size()}});
    }
    return PublishFiles(files, rule, failures);
  }

  ScratchFolder dir_;
  std::vector<std::string> contents_;
};

// The second of two moves fails: the first target, replaced by then, has its old file back, or
// is empty again when it had none.
TEST_F(PublishOrder, SecondMoveFailingLeavesTheFirstTargetUnchanged) {
  for (const bool first_existed : {true, false}) {
    ScratchFolder& dir = dir_;
    std::remove(dir.Path("contacts.xls").c_str());
    if (first_existed) dir.WriteText("contacts.xls", "old contacts");
    dir.WriteText("channels.xls", "old channels");
    FailAt(InjectedFailure::kMove, 2);
    std::vector<FileFailure> failures;
    EXPECT_FALSE(Publish({"contacts.xls", "channels.xls"}, &failures));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].error, FileError::kNone);
    EXPECT_EQ(failures[1].error, FileError::kAccessDenied);
    EXPECT_EQ(g_failure.calls, 2) << "the first move did not happen before the second";
    if (first_existed) {
      EXPECT_EQ(ReadFileText(dir.Path("contacts.xls")), "old contacts");
    } else {
      EXPECT_FALSE(FileExists(dir.Path("contacts.xls")));
    }
    EXPECT_EQ(ReadFileText(dir.Path("channels.xls")), "old channels");
    const std::vector<std::string> expected =
        first_existed ? std::vector<std::string>{"channels.xls", "contacts.xls"}
                      : std::vector<std::string>{"channels.xls"};
    EXPECT_EQ(dir.Listing(), expected) << "first target existed: " << first_existed;
  }
}

// In a unit of three, each step's failure at each file leaves all three targets as they were.
TEST_F(PublishOrder, AnyFailureOfThreeLeavesAllTargets) {
  struct Case {
    InjectedFailure::Step step;
    int fail_at;
    std::size_t failing_file;
  };
  for (const Case& c : {Case{InjectedFailure::kMove, 1, 0}, Case{InjectedFailure::kMove, 2, 1},
                        Case{InjectedFailure::kMove, 3, 2}, Case{InjectedFailure::kFinish, 1, 0},
                        Case{InjectedFailure::kFinish, 3, 2}}) {
    const std::string what = std::string(c.step == InjectedFailure::kMove ? "move " : "finish ") +
                             std::to_string(c.fail_at);
    dir_.WriteText("a.xls", "old a");
    dir_.WriteText("c.xls", "old c");
    std::remove(dir_.Path("b.xls").c_str());
    FailAt(c.step, c.fail_at);
    std::vector<FileFailure> failures;
    EXPECT_FALSE(Publish({"a.xls", "b.xls", "c.xls"}, &failures)) << what;
    ASSERT_EQ(failures.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(failures[i].error != FileError::kNone, i == c.failing_file) << what << " " << i;
    EXPECT_EQ(ReadFileText(dir_.Path("a.xls")), "old a") << what;
    EXPECT_EQ(ReadFileText(dir_.Path("c.xls")), "old c") << what;
    EXPECT_EQ(dir_.Listing(), (std::vector<std::string>{"a.xls", "c.xls"})) << what;
  }
}

// Where the old file could not be kept aside it is gone once replaced; the target then keeps the
// new file rather than end up empty. A target that was empty is empty again.
TEST_F(PublishOrder, WithoutHardLinksAReplacedTargetKeepsTheNewFile) {
  dir_.WriteText("a.xls", "old a");
  FailAt(InjectedFailure::kMove, 3, kNoHardLinks);
  std::vector<FileFailure> failures;
  EXPECT_FALSE(Publish({"a.xls", "b.xls", "c.xls"}, &failures));
  EXPECT_EQ(failures[2].error, FileError::kAccessDenied);
  EXPECT_EQ(ReadFileText(dir_.Path("a.xls")), "new-a.xls");
  EXPECT_EQ(dir_.Listing(), std::vector<std::string>{"a.xls"});
}

TEST_F(PublishOrder, AllReachTheirTargets) {
  dir_.WriteText("a.xls", "old a");
  std::vector<FileFailure> failures;
  ASSERT_TRUE(Publish({"a.xls", "b.xls", "c.xls"}, &failures));
  EXPECT_EQ(failures.size(), 3u);
  for (const char* name : {"a.xls", "b.xls", "c.xls"})
    EXPECT_EQ(ReadFileText(dir_.Path(name)), std::string("new-") + name);
  EXPECT_EQ(dir_.Listing(), (std::vector<std::string>{"a.xls", "b.xls", "c.xls"}));
}

// Every target is checked, so that each refusal is reported; under kNoReplace an existing file
// is one, and nothing is written anywhere.
TEST_F(PublishOrder, EveryRefusedTargetIsReported) {
  dir_.WriteText("a.xls", "old a");
  std::vector<FileFailure> failures;
  EXPECT_FALSE(Publish({"a.xls", "b.xls", "missing/c.xls"}, &failures, ReplaceRule::kNoReplace));
  ASSERT_EQ(failures.size(), 3u);
  EXPECT_EQ(failures[0].error, FileError::kExists);
  EXPECT_EQ(failures[1].error, FileError::kNone);
  EXPECT_EQ(failures[2].error, FileError::kNotFound);
  EXPECT_EQ(ReadFileText(dir_.Path("a.xls")), "old a");
  EXPECT_EQ(dir_.Listing(), std::vector<std::string>{"a.xls"});
}

}  // namespace
