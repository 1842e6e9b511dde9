/*
 * Checks that the Windows-style resource calls find the data embedded in the program, and that
 * failed lookups give null.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/win/Resources.h"
#include "resources/embedded.h"

TEST(Resources, EveryEmbeddedFileIsFoundByNameWithItsBytes) {
  ASSERT_FALSE(resources::All().empty());
  for (const auto& r : resources::All()) {
    HRSRC found = FindResourceA(HInstance, r.name, RT_RCDATA);
    ASSERT_NE(found, nullptr) << r.name;
    const void* bytes = LockResource(LoadResource(HInstance, found));
    // Addresses are compared, not contents: locking must return the embedded bytes themselves.
    EXPECT_EQ(bytes, r.begin) << r.name;
    EXPECT_EQ(SizeofResource(HInstance, found), r.size()) << r.name;
  }
}

TEST(Resources, FontIsEmbedded) {
  HRSRC font = FindResourceA(HInstance, "DejaVuSans", RT_RCDATA);
  ASSERT_NE(font, nullptr);
  // The expected bytes include zeros, where a string comparison would stop, so a fixed length is
  // compared.
  EXPECT_EQ(std::memcmp(LockResource(LoadResource(HInstance, font)), "\0\1\0\0", 4), 0);
}

// Name, type and module must all match, and letter case counts.
TEST(Resources, LookupsThatFindNothing) {
  EXPECT_EQ(FindResourceA(HInstance, "NO_SUCH", RT_RCDATA), nullptr);
  EXPECT_EQ(FindResourceA(HInstance, "DejaVuSans", MakeIntResource(2)), nullptr);
  EXPECT_EQ(FindResourceA(nullptr, "DejaVuSans", RT_RCDATA), nullptr);
  EXPECT_EQ(FindResourceA(HInstance, "dejavusans", RT_RCDATA), nullptr);
  EXPECT_EQ(LockResource(LoadResource(HInstance, nullptr)), nullptr);
}
