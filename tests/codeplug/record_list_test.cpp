/*
 * Checks CRecordList, a linked list of record pointers with a cursor that marks the current
 * position. The fixture's tests link records they own themselves, move the cursor or remove nodes,
 * and then look at the order, the cursor index and, where ownership matters, a table of destructor
 * counts. That table shows that removing nodes and destroying the list free no record, while
 * DeleteAll frees them.
 */
#include "codeplug/record_list.h"

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A record that counts its own destructions in a shared table, one slot per record.
struct Tracked {
  // The id is also the index of the record's slot, so the table must have more than id entries
  // when the record dies. The pointer is to the vector itself, so the vector may grow while
  // records point to it.
  Tracked(int id, std::vector<int>* deaths) : id(id), deaths(deaths) {}
  ~Tracked() { ++(*deaths)[id]; }
  int id;
  std::vector<int>* deaths;
};

// Records owned by the test, linked into a list that never frees them.
class RecordListTest : public ::testing::Test {
 protected:
  // The table is sized first, since each destructor writes to its slot. Ids start at 0 on every
  // call, so a test that appends more records later does it by hand.
  void Fill(int n) {
    deaths.assign(n, 0);
    for (int i = 0; i < n; ++i) {
      owned.push_back(std::make_unique<Tracked>(i, &deaths));
      list.Append(owned.back().get());
    }
  }
  // The ids from head to tail; the tail-to-head walk must agree.
  std::vector<int> Order() {
    // Both walks move the cursor, so a test has to check the cursor before it asks for the order.
    std::vector<int> forward, backward;
    for (auto* n = list.First(); n != nullptr; n = list.Next()) forward.push_back(n->m_pRecord->id);
    for (auto* n = list.Last(); n != nullptr; n = list.Prev()) {
      backward.insert(backward.begin(), n->m_pRecord->id);
    }
    EXPECT_EQ(forward, backward) << "next and prev links disagree";
    return forward;
  }

  // Declared first so that it is destroyed last: the records in owned still count their deaths
  // here.
  std::vector<int> deaths;
  std::vector<std::unique_ptr<Tracked>> owned;  // destroyed after the list
  CRecordList<Tracked> list;
};

TEST_F(RecordListTest, GetAtOutsideTheRangeReturnsNullAndKeepsTheCursor) {
  EXPECT_EQ(list.GetAt(0), nullptr);
  EXPECT_EQ(list.CursorIndex(), -1);
  Fill(5);
  ASSERT_NE(list.GetAt(2), nullptr);
  // The index equal to the count is the first one out of range, and negative ones do not count
  // from the end.
  for (int index : {5, -1, 1000, -1000}) {
    EXPECT_EQ(list.GetAt(index), nullptr) << index;
    EXPECT_EQ(list.CursorIndex(), 2) << index;
  }
}

TEST_F(RecordListTest, GetAtWalksFromTheCursorInBothDirections) {
  Fill(5);
  // Fresh list: 3 from the head, back to 1, forward to 4, the same index again, then 0 and 2.
  for (int index : {3, 1, 4, 4, 0, 2}) {
    Tracked* r = list.GetAt(index);
    ASSERT_NE(r, nullptr) << index;
    EXPECT_EQ(r->id, index);
    EXPECT_EQ(list.CursorIndex(), index);
  }
}

TEST_F(RecordListTest, AppendLeavesTheCursorOnItsRecord) {
  Fill(3);
  ASSERT_EQ(list.GetAt(1)->id, 1);
  // Slot 3 has to exist before record 3 is destroyed.
  deaths.push_back(0);
  owned.push_back(std::make_unique<Tracked>(3, &deaths));
  list.Append(owned.back().get());
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.CursorIndex(), 1);
  EXPECT_EQ(list.SeekTo(list.CursorIndex())->id, 1);
  EXPECT_EQ(list.GetAt(3)->id, 3);
}

TEST_F(RecordListTest, CursorPrimitivesAtTheEnds) {
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_EQ(list.Prev(), nullptr);
  EXPECT_EQ(list.CursorIndex(), -1);

  Fill(3);
  // Next does not start a walk on its own, even on a filled list; First, Last or GetAt has to set
  // the cursor before it.
  EXPECT_EQ(list.Next(), nullptr) << "no cursor yet";
  EXPECT_EQ(list.CursorIndex(), -1);
  ASSERT_NE(list.Last(), nullptr);
  EXPECT_EQ(list.CursorIndex(), 2);
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_EQ(list.CursorIndex(), 2) << "Next at the tail stays";
  ASSERT_NE(list.First(), nullptr);
  EXPECT_EQ(list.Prev(), nullptr);
  EXPECT_EQ(list.CursorIndex(), 0) << "Prev at the head stays";
}

TEST_F(RecordListTest, RemoveAtOutsideTheRangeChangesNothing) {
  EXPECT_EQ(list.RemoveAt(0), -1);
  Fill(3);
  list.GetAt(1);
  for (int index : {3, -1, 99}) {
    EXPECT_EQ(list.RemoveAt(index), -1) << index;
    EXPECT_EQ(list.CursorIndex(), 1);
  }
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2}));
}

TEST_F(RecordListTest, RemovingTheOnlyNodeLeavesAnEmptyList) {
  Fill(1);
  ASSERT_EQ(list.RemoveAt(0), 0);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.CursorIndex(), -1);
  EXPECT_EQ(list.GetAt(0), nullptr);
  EXPECT_EQ(list.First(), nullptr);
  // The braces make a vector with one element, 0: the record was unlinked but not destroyed.
  EXPECT_EQ(deaths, std::vector<int>{0});
}

struct RemoveCase {
  const char* what;
  int count;
  int cursorBefore;  // index read with GetAt before the removal; -1 leaves the cursor unset
  int remove;
  std::vector<int> order;
  int cursor;    // cursor index afterwards
  int cursorId;  // id of the record at the cursor afterwards
};

class RemoveAtTest : public RecordListTest, public ::testing::WithParamInterface<RemoveCase> {};

// Wherever the cursor was, it ends on the record that moved into the removed index, or on the new
// tail if the tail was removed. With five records and the cursor at 4, removing index 2 leaves it
// at index 2 on record 3; removing index 4 leaves it at index 3, also on record 3.
TEST_P(RemoveAtTest, UnlinksTheNodeAndPlacesTheCursor) {
  const RemoveCase& c = GetParam();
  Fill(c.count);
  if (c.cursorBefore >= 0) list.GetAt(c.cursorBefore);
  ASSERT_EQ(list.RemoveAt(c.remove), c.remove);
  EXPECT_EQ(list.GetCount(), c.count - 1);
  EXPECT_EQ(list.CursorIndex(), c.cursor);
  EXPECT_EQ(list.SeekTo(c.cursor)->id, c.cursorId);
  EXPECT_EQ(deaths, std::vector<int>(c.count, 0)) << "RemoveAt must not free the record";
  EXPECT_EQ(Order(), c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveAtTest,
    ::testing::Values(RemoveCase{"last", 5, 0, 4, {0, 1, 2, 3}, 3, 3},
                      RemoveCase{"second of two", 2, -1, 1, {0}, 0, 0},
                      RemoveCase{"first", 5, 3, 0, {1, 2, 3, 4}, 0, 1},
                      RemoveCase{"middle", 5, 4, 2, {0, 1, 3, 4}, 2, 3},
                      RemoveCase{"middle with unset cursor", 5, -1, 2, {0, 1, 3, 4}, 2, 3},
                      RemoveCase{"next to last", 5, 0, 3, {0, 1, 2, 4}, 3, 4}),
    [](const ::testing::TestParamInfo<RemoveCase>& info) {
      // Test names may hold only letters, digits and underscores, so "second of two" becomes
      // second_of_two. Two cases must not end up with the same name. The cast is needed because
      // isalnum is undefined for negative char values.
      std::string name;
      for (const char* p = info.param.what; *p != '\0'; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      }
      return name;
    });

// Nodes freed by RemoveAt are reused by later appends, across several node blocks: every node
// keeps its own record and links.
TEST_F(RecordListTest, AppendsAfterRemovalsKeepTheOrder) {
  Fill(300);
  std::vector<int> expected;
  // Going down from the end keeps index and id equal for the nodes not yet visited, so RemoveAt(i)
  // takes out record i. 200 records go and the 100 multiples of 3 stay.
  for (int i = 299; i >= 0; --i) {
    if (i % 3 != 0) list.RemoveAt(i);
  }
  for (int i = 0; i < 300; i += 3) expected.push_back(i);
  deaths.resize(500, 0);
  for (int i = 300; i < 500; ++i) {
    owned.push_back(std::make_unique<Tracked>(i, &deaths));
    list.Append(owned.back().get());
    expected.push_back(i);
  }
  EXPECT_EQ(list.GetCount(), static_cast<int>(expected.size()));
  EXPECT_EQ(Order(), expected);
  // The 100 kept records come first, so position 150 holds record 350.
  EXPECT_EQ(list.GetAt(150)->id, expected[150]);
  EXPECT_EQ(deaths, std::vector<int>(500, 0)) << "removing and reusing nodes frees no record";
}

// DeleteAll frees; RemoveAll and the destructor only unlink.
TEST(RecordListOwnership, DeleteAllFreesEveryRecordExactlyOnce) {
  std::vector<int> deaths(4, 0);
  {
    // The inner scope destroys the list before the counts are compared, so they also cover what
    // its destructor does.
    CRecordList<Tracked> list;
    list.DeleteAll();  // empty: nothing to do
    for (int i = 0; i < 4; ++i) list.Append(new Tracked(i, &deaths));
    list.Append(nullptr);  // a null record is skipped, not freed
    list.GetAt(2);
    list.DeleteAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.CursorIndex(), -1);
    EXPECT_EQ(list.GetAt(0), nullptr);
    list.DeleteAll();
  }
  EXPECT_EQ(deaths, std::vector<int>(4, 1));
}

TEST(RecordListOwnership, RemoveAllAndTheDestructorFreeNoRecord) {
  std::vector<int> deaths(6, 0);
  // The records outlive the list and are still alive at the last check, so a count other than 0
  // could only come from the list freeing one.
  std::vector<std::unique_ptr<Tracked>> owned;
  for (int i = 0; i < 6; ++i) owned.push_back(std::make_unique<Tracked>(i, &deaths));
  {
    CRecordList<Tracked> list;
    list.RemoveAll();  // empty: nothing to do
    for (int i = 0; i < 3; ++i) list.Append(owned[i].get());
    list.GetAt(1);
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.CursorIndex(), -1);
    EXPECT_EQ(list.First(), nullptr);
    for (int i = 3; i < 6; ++i) list.Append(owned[i].get());
    EXPECT_EQ(list.GetAt(2)->id, 5) << "the list is usable after RemoveAll";
  }
  EXPECT_EQ(deaths, std::vector<int>(6, 0));
}

}  // namespace
