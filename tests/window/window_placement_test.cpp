// Where a tool window opens beside the main window, on screens with more and less room.
#include "platform/qt/window_placement.h"

#include <gtest/gtest.h>

using namespace tavrel;

namespace tavrel::test {
namespace {

struct PlacementCase {
  const char* what;
  QRect owner;
  QSize size;
  QRect available;
  QPoint expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.what; }

class PlaceBesideTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceBesideTest, opens_where_it_covers_the_least_of_the_owner) {
  const PlacementCase& c = GetParam();
  const QPoint placed = PlaceBeside(c.owner, c.size, c.available);
  EXPECT_EQ(placed, c.expected) << placed.x() << "," << placed.y();
  // Wherever it goes, a window that fits the screen stays on it.
  if (c.size.width() <= c.available.width() && c.size.height() <= c.available.height()) {
    EXPECT_TRUE(c.available.contains(QRect(placed, c.size)));
  }
}

const QRect kScreen(0, 0, 1600, 1000);

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceBesideTest,
    ::testing::Values(
        PlacementCase{"room on the right", QRect(0, 0, 1000, 700), QSize(500, 600), kScreen, QPoint(1000, 0)},
        PlacementCase{"right, its top moved up onto the screen", QRect(0, 600, 1000, 400), QSize(500, 600), kScreen,
                      QPoint(1000, 400)},
        PlacementCase{"no room right: left", QRect(600, 100, 1000, 700), QSize(500, 600), kScreen, QPoint(100, 100)},
        PlacementCase{"no room on either side: below", QRect(300, 0, 1000, 500), QSize(400, 450), kScreen,
                      QPoint(300, 500)},
        PlacementCase{"no room beside or below: above", QRect(300, 500, 1000, 500), QSize(400, 450), kScreen,
                      QPoint(300, 50)},
        // A 1024x600 screen filled by the main window: the corner that covers least of it (all
        // cover the same here, so the first place pushed on screen: the right edge).
        PlacementCase{"the owner fills the screen", QRect(0, 0, 1024, 600), QSize(500, 400), QRect(0, 0, 1024, 600),
                      QPoint(524, 0)},
        // The owner off-centre (150-949): the right side pushed on screen (700-999) covers 250 px
        // of its width, the left side (0-299) 150 px.
        PlacementCase{"covers the least: left, pushed on screen", QRect(150, 0, 800, 600), QSize(300, 600),
                      QRect(0, 0, 1000, 600), QPoint(0, 0)},
        PlacementCase{"larger than the screen: its top-left corner", QRect(0, 0, 800, 600), QSize(2000, 1200), kScreen,
                      QPoint(0, 0)},
        PlacementCase{"a screen that does not start at 0,0", QRect(1600, 0, 1000, 700), QSize(500, 600),
                      QRect(1600, 0, 1600, 1000), QPoint(2600, 0)}));

}  // namespace
}  // namespace tavrel::test
