// The workbooks of one codeplug as one unit, with the third publish made to fail through the
// publisher's seam: the first two targets are left as they were, old file or none.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/conversion.h"
#include "os/publish.h"
#include "tests/support/scratch_folder.h"
#include "tools/rdt_builder.h"

namespace {

enum class Step { kFinish, kMove };
Step g_failing_step = Step::kMove;
int g_calls = 0;

bool FailsNow(Step step) { return step == g_failing_step && ++g_calls == 3; }

// The system's steps, except that the third call of one of them fails.
const PublishSteps kThirdFails = {
    [](OutputFile& file) {
      if (FailsNow(Step::kFinish)) return FileError::kNoSpace;
      return SystemPublishSteps().finish(file);
    },
    [](OutputFile& file) { SystemPublishSteps().keep_aside(file); },
    [](OutputFile& file) {
      if (FailsNow(Step::kMove)) return FileError::kAccessDenied;
      return SystemPublishSteps().move_into_place(file);
    },
    [](OutputFile& file) { SystemPublishSteps().put_back(file); },
};

class WorkbookUnit : public ::testing::Test {
 protected:
  ~WorkbookUnit() override { SetPublishStepsForTesting(nullptr); }
  ScratchFolder dir_;
};

TEST_F(WorkbookUnit, AFailedThirdPublishLeavesTheOtherTwoAsTheyWere) {
  rdt::Description d;
  d.contacts = {{1, 0xC1, "Club"}};
  d.named64s = {"Zone"};
  std::string error;
  const std::string input = dir_.Path("club.rdt");
  ASSERT_TRUE(rdt::WriteRdtFile(input, d, &error)) << error;
  CliOptions options;
  options.withLists = true;
  options.force = true;
  const std::string names[3] = {"club-contacts.xls", "club-channels.xls", "club-lists.xls"};
  for (const Step step : {Step::kFinish, Step::kMove}) {
    for (const bool existed : {true, false}) {
      for (const std::string& name : names) {
        std::remove(dir_.Path(name).c_str());
        if (existed) dir_.WriteText(name, "old " + name);
      }
      g_failing_step = step;
      g_calls = 0;
      SetPublishStepsForTesting(&kThirdFails);
      EXPECT_FALSE(ConvertInput(input, options, false));
      SetPublishStepsForTesting(nullptr);
      for (const std::string& name : names) {
        EXPECT_EQ(FileExists(dir_.Path(name)), existed) << name;
        const std::string expected = existed ? "old " + name : "";
        EXPECT_EQ(ReadFileText(dir_.Path(name)), expected) << name;
      }
      EXPECT_EQ(dir_.Listing().size(), existed ? 4u : 1u) << "nothing staged is left";
    }
  }
  // Without the failure the same unit is written.
  EXPECT_TRUE(ConvertInput(input, options, false));
  for (const std::string& name : names) EXPECT_NE(ReadFileText(dir_.Path(name)), "old " + name);
}

}  // namespace
