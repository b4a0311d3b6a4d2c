#include "journeys/monkey/PackBooks.h"

#include "engine/MessageBox.h"

namespace {

class PackFetching : public Tour {
protected:
    PackBooks packBooks{*this};
};

// The store's word of a purchase that it checked late may come at any time, and takes every touch until its OK.
TEST_F(PackFetching, GetsPastAMessageBoxInFront)
{
    startInLobby();
    engine::showMessageBox("Purchase Success", "Purchase");
    packBooks.expectFetchable({"egypt"});
    EXPECT_EQ(whereabouts(), Whereabouts::Game);
}

} // namespace
