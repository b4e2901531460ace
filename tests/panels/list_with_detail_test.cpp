/*
 * Tests a paged list that keeps a selection and reports it to a detail view. NoteBoard plays the
 * screen: it owns the records, supplies those of the current tab, and logs each detail, tab and
 * first row it is told of. The tests change the store behind the list and call Refresh, then check
 * which rows show, whether the selection survived by id, and exactly which reports were made.
 */
#include "panels/list/list_with_detail.h"

#include <gmock/gmock.h>

#include "skin/kit.h"
#include "support/engine_test.h"
#include "util/simple_buttons.h"

namespace dovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Note {
  int id = 0;
  std::string text;
  int tab = 0;
};
using NotePtr = std::shared_ptr<Note>;

class NoteRow : public SimpleSelectedButton {
 public:
  Widget Layout() {
    return skin::Pressable(skin::Card(skin::Label().Into(FIELD(text_)))).Height(40);
  }
  void Show(const NotePtr& note) { text_->SetText(note->text); }

 private:
  Ref<ui::Text> text_;
};

// A screen of notes, three a page, which keeps its store and writes down what the list tells it.
class NoteBoard : public Component {
 public:
  explicit NoteBoard(bool unselected_pages) : unselected_pages_(unselected_pages) {}

  Widget Layout() {
    Widget rows =
        notes.Rows({.load = Bind(this, &NoteBoard::NotesOfTab),
                    .id = [](const NotePtr& note) { return note->id; },
                    .fill = Bind(this, [](NoteRow& row, const NotePtr& note) { row.Show(note); }),
                    .detail = Bind(this, &NoteBoard::ShowDetail),
                    .on_tap = Bind(this, &NoteBoard::OnTap),
                    .unselected_pages = unselected_pages_});
    // Told of the first row's node each time a page is built, or of null when the page has no
    // rows.
    notes.page_built.Add(Bind(this, [this](const Ref<Node>& first) { firsts.push_back(first); }));
    return skin::Column(notes.Tabs({{0, "ふつう"}, {1, "とくべつ"}},
                                   Bind(this, [this](int tab) { told_tabs.push_back(tab); })),
                        std::move(rows).Height(200), notes.Pager());
  }

  // Reads the list's current tab at the time of the call, so the tab has to be set before the list
  // loads.
  std::vector<NotePtr> NotesOfTab() const {
    std::vector<NotePtr> shown;
    for (const NotePtr& note : store) {
      if (note->tab == notes.tab()) shown.push_back(note);
    }
    return shown;
  }
  // A null pointer reports that there is nothing to describe, and is logged as "-".
  void ShowDetail(const NotePtr* note) { details.push_back(note ? (*note)->text : "-"); }
  // A tap on the selected row takes the selection away; a tap on another row moves it there.
  void OnTap(NoteRow&, NotePtr note) {
    if (notes.IsSelected(note)) return notes.Deselect();
    notes.Select(std::move(note));
  }

  // The texts of the rows on screen, the selected ones in brackets.
  std::vector<std::string> Rows() const {
    std::vector<std::string> texts;
    for (const Ref<NoteRow>& row : notes.rows()) {
      const std::string& text = row->node().GetInChildren<ui::Text>()->text();
      texts.push_back(row->Selected() ? "[" + text + "]" : text);
    }
    return texts;
  }

  ListWithDetail<NotePtr, NoteRow> notes{3};
  std::vector<NotePtr> store;
  std::vector<std::string> details;
  std::vector<int> told_tabs;
  std::vector<Ref<Node>> firsts;

 private:
  bool unselected_pages_;
};

class ListWithDetailTest : public EngineTest {
 protected:
  // The notes are added once the board is loaded, and SelectTab then makes the list read them. Ids
  // 1 to 5 become a to e, which gives the pages a b c and d e; z is alone on tab 1. The details of
  // this setup are cleared, but told_tabs keeps its first 0.
  Ref<NoteBoard> Open(bool unselected_pages = false) {
    board_ = Load(Make<NoteBoard>(unselected_pages)).Get<NoteBoard>();
    for (int id = 1; id <= 5; ++id) Add(id, std::string(1, static_cast<char>('a' + id - 1)));
    Add(9, "z", 1);
    board_->notes.SelectTab(0);
    Step(1);
    board_->details.clear();
    return board_;
  }
  void Add(int id, std::string text, int tab = 0) {
    board_->store.push_back(std::make_shared<Note>(Note{id, std::move(text), tab}));
  }

  Ref<NoteBoard> board_;
};

TEST_F(ListWithDetailTest, TheSelectionIsFoundAgainByIdOrDroppedWhenGone) {
  NoteBoard& board = *Open();
  EXPECT_THAT(board.Rows(), ElementsAre("a", "b", "c"));
  Tap("b");
  Tap("@btnRightMove");
  EXPECT_THAT(board.Rows(), ElementsAre("d", "e"));
  Tap("@btnLeftMove");
  EXPECT_THAT(board.Rows(), ElementsAre("a", "[b]", "c"));

  // The store replaces the record and puts another before it.
  board.store[1] = std::make_shared<Note>(Note{2, "b2"});
  // The insertion moves the selected note from second to third place, so a selection kept by index
  // would now mark a.
  board.store.insert(board.store.begin(), std::make_shared<Note>(Note{7, "new"}));
  board.notes.Refresh();
  EXPECT_THAT(board.Rows(), ElementsAre("new", "a", "[b2]"));
  EXPECT_EQ(board.notes.selected()->get()->text, "b2");

  std::erase_if(board.store, [](const NotePtr& note) { return note->id == 2; });
  board.notes.Refresh();
  EXPECT_THAT(board.Rows(), ElementsAre("new", "a", "c"));
  EXPECT_EQ(board.notes.selected(), nullptr);
  // One entry for the tap, one for the refresh that found the replaced record, one for the refresh
  // that found it gone. Turning the pages has reported nothing.
  EXPECT_THAT(board.details, ElementsAre("b", "b2", "-"));

  // From the last page of two, to the one page that is left.
  Tap("@btnRightMove");
  // Five notes are left and page 2 is on show. Cutting the store to two leaves that page without
  // rows, so the list has to step back to the first.
  board.store.resize(2);
  board.notes.Refresh();
  EXPECT_THAT(board.Rows(), ElementsAre("new", "a"));
  EXPECT_FALSE(Shows("2/2"));
}

TEST_F(ListWithDetailTest, ATapOnALaterPageGetsItsRecordAndATabStartsAfresh) {
  NoteBoard& board = *Open();
  Tap("@btnRightMove");
  Tap("e");
  EXPECT_THAT(board.Rows(), ElementsAre("d", "[e]"));
  Tap("e");
  EXPECT_THAT(board.Rows(), ElementsAre("d", "e"));
  Tap("d");

  // Filter and order keep the selection; they start from the first page.
  board.notes.SetFilter([](const NotePtr& note) { return note->id % 2 == 0; });
  board.notes.SetSort([](std::vector<NotePtr>& notes) { std::ranges::reverse(notes); });
  // The even ids are 2 and 4; reversed, d comes before b. The mark on d shows that neither call
  // dropped the selection.
  EXPECT_THAT(board.Rows(), ElementsAre("[d]", "b"));

  Tap("とくべつ");
  EXPECT_THAT(board.told_tabs, ElementsAre(0, 1));
  EXPECT_EQ(board.notes.selected(), nullptr);
  // A tap on e, a second one that deselects it, a tap on d, then the change of tab. Filter and
  // order have added no entry.
  EXPECT_THAT(board.details, ElementsAre("e", "-", "d", "-"));
  board.store.clear();
  board.notes.Refresh();
  EXPECT_THAT(board.Rows(), IsEmpty());
  EXPECT_EQ(board.firsts.back(), nullptr);
}

// With unselected_pages, each turn of a page clears the mark and reports "-", while selected()
// still returns the note. That is why the two turns below leave two dashes.
TEST_F(ListWithDetailTest, UnselectedPagesForgetTheLookButNotTheSelection) {
  NoteBoard& board = *Open(true);
  Tap("b");
  EXPECT_THAT(board.Rows(), ElementsAre("a", "[b]", "c"));
  Tap("@btnRightMove");
  Tap("@btnLeftMove");
  EXPECT_THAT(board.Rows(), ElementsAre("a", "b", "c"));
  EXPECT_EQ(board.notes.selected()->get()->id, 2);
  EXPECT_THAT(board.details, ElementsAre("b", "-", "-"));

  // The first row that the screen is told of is the one on top.
  EXPECT_EQ(board.firsts.back().get(), &board.notes.rows().front()->node());
  // Removes the note with id 2, which no row has marked but which is still the selection. Refresh
  // must drop it all the same.
  board.store.erase(board.store.begin() + 1);
  board.notes.Refresh();
  EXPECT_EQ(board.notes.selected(), nullptr);
}

}  // namespace
}  // namespace dovra
