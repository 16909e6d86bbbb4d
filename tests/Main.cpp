/*
 * Runs the GoogleTest suite, or with --file=NAME as the first argument just the tests whose source
 * path ends with NAME.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// A filter that selects the tests written in one source file.
std::string TestsOfFile(std::string_view file) {
  // Patterns are joined with ":". This first one matches no test, as full test names contain a
  // dot, so a file without tests selects nothing.
  std::string filter = "none";
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const testing::TestInfo& test = *suite.GetTestInfo(t);
      if (std::string_view(test.file()).ends_with(file)) filter += std::string(":") + suite.name() + "." + test.name();
    }
  }
  return filter;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  constexpr std::string_view FILE_OPTION = "--file=";
  const bool oneFile = argc > 1 && std::string_view(argv[1]).starts_with(FILE_OPTION);
  if (oneFile) GTEST_FLAG_SET(filter, TestsOfFile(argv[1] + FILE_OPTION.size()));
  const int result = RUN_ALL_TESTS();
  // A name that selects no test gives 1, so that a mistyped one does not pass.
  return oneFile && testing::UnitTest::GetInstance()->test_to_run_count() == 0 ? 1 : result;
}
