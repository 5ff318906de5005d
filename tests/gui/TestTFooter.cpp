#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "controls/TFooter.h"
#include "controls/TFooterBtn.h"

namespace {

struct ButtonSetup {
    TFooterBtn::TAlignment alignment = TFooterBtn::taRightJustify;
    int spacing = 6;
    int height = 23;
};

std::vector<TFooterBtn*> AddButtons(TFooter& footer, const std::vector<ButtonSetup>& setups) {
    std::vector<TFooterBtn*> buttons;
    for (const ButtonSetup& setup : setups) {
        auto* button = new TFooterBtn(&footer);
        button->SetAlignment(setup.alignment);
        button->SetSpaceInterval(setup.spacing);
        button->setFixedHeight(setup.height);
        buttons.push_back(button);
    }
    return buttons;
}

std::vector<int> Lefts(const std::vector<TFooterBtn*>& buttons) {
    std::vector<int> lefts;
    for (const TFooterBtn* button : buttons) {
        lefts.push_back(button->x());
    }
    return lefts;
}

constexpr auto Left = TFooterBtn::taLeftJustify;
constexpr auto Right = TFooterBtn::taRightJustify;
constexpr auto Centre = TFooterBtn::taCenter;

}  // namespace

TEST(FooterProperties, PublishedUnderTheirNamesWithTheirDefaults) {
    TFooter footer;
    EXPECT_EQ(footer.size(), QSize(350, 37));
    EXPECT_EQ(footer.property("BevelStyle").toInt(), TFooter::bsLowered);
    EXPECT_TRUE(footer.property("BevelVisible").toBool());

    TFooterBtn button(&footer);
    EXPECT_EQ(button.size(), QSize(74, 23));
    EXPECT_EQ(button.property("Alignment").toInt(), TFooterBtn::taRightJustify);
    EXPECT_EQ(button.property("SpaceInterval").toInt(), 6);
    EXPECT_EQ(button.property("ButtonIndex").toInt(), 0);
    EXPECT_TRUE(button.setProperty("Alignment", TFooterBtn::taCenter));
    EXPECT_EQ(button.Alignment(), TFooterBtn::taCenter);
}

TEST(FooterLayout, PlacesEachGroupByItsOwnMembers) {
    struct Case {
        const char* name;
        int footerWidth;
        std::vector<ButtonSetup> buttons;
        std::vector<int> lefts;
        int top;
    };
    const std::vector<Case> cases = {
        {"three right", 359, {{}, {}, {}}, {119, 199, 280}, 9},
        {"one right", 261, {{}}, {182}, 9},
        {"two left", 359, {{Left}, {Left}}, {5, 86}, 9},
        {"three centred", 359, {{Centre}, {Centre}, {Centre}}, {59, 139, 219}, 9},
        {"left between rights", 359, {{Right}, {Left}, {Right}}, {199, 5, 280}, 9},
        {"right spacings 20 and 6", 359, {{Right, 20}, {Right, 6}}, {185, 280}, 9},
        {"button 30 high", 359, {{Right, 6, 30}}, {280}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFooter footer;
        footer.resize(c.footerWidth, 37);
        const std::vector<TFooterBtn*> buttons = AddButtons(footer, c.buttons);
        ArrangeFooterButtons(footer);
        EXPECT_EQ(Lefts(buttons), c.lefts);
        for (const TFooterBtn* button : buttons) {
            EXPECT_EQ(button->y(), c.top);
            EXPECT_EQ(button->width(), 74);
        }
    }
}

TEST(FooterLayout, CountsOnlyFooterButtonsOfTheAlignmentInTheDirection) {
    TFooter footer;
    const std::vector<TFooterBtn*> buttons =
        AddButtons(footer, {{Right, 1}, {Left, 2}, {Right, 4}, {Right, 8}});
    new QWidget(&footer);  // not a footer button: skipped

    struct Case {
        int position;
        TFooterBtn::TAlignment alignment;
        int direction;
        int count;
        int spacingSum;
    };
    for (const Case& c : std::vector<Case>{{2, Right, -1, 1, 1},
                                           {2, Right, +1, 1, 8},
                                           {2, Right, 0, 3, 13},
                                           {0, Right, -1, 0, 0},
                                           {4, Left, 0, 1, 2},
                                           {1, Centre, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << "position " << c.position << " direction " << c.direction);
        const TAlignedButtons counted =
            CountAlignedButtons(footer, c.position, c.alignment, c.direction);
        EXPECT_EQ(counted.Count, c.count);
        EXPECT_EQ(counted.SpacingSum, c.spacingSum);
    }
}

TEST(FooterButtonIndex, WritingMovesTheButtonAndLaysOutInTheNewOrder) {
    TFooter footer;
    footer.resize(359, 37);
    const std::vector<TFooterBtn*> abc = AddButtons(footer, {{}, {}, {}});
    TFooterBtn* a = abc[0];
    TFooterBtn* b = abc[1];
    TFooterBtn* c = abc[2];

    a->SetButtonIndex(5);

    EXPECT_EQ(ChildControls(footer), (QList<QWidget*>{b, c, a}));
    EXPECT_EQ(b->ButtonIndex(), 0);
    EXPECT_EQ(c->ButtonIndex(), 1);
    EXPECT_EQ(a->ButtonIndex(), 2);
    EXPECT_EQ(Lefts({b, c, a}), (std::vector<int>{119, 199, 280}));

    // Into the middle: the button after it shifts by one.
    a->SetButtonIndex(1);
    EXPECT_EQ(ChildControls(footer), (QList<QWidget*>{b, a, c}));
    EXPECT_EQ(c->ButtonIndex(), 2);
    EXPECT_EQ(Lefts({b, a, c}), (std::vector<int>{119, 199, 280}));
}

TEST(FooterButtonIndex, WritingTheStoredValueAgainChangesNothing) {
    TFooter footer;
    footer.resize(359, 37);
    const std::vector<TFooterBtn*> abc = AddButtons(footer, {{}, {}, {}});
    abc[0]->SetButtonIndex(1);
    ASSERT_EQ(ChildControls(footer), (QList<QWidget*>{abc[1], abc[0], abc[2]}));
    abc[2]->move(0, 0);  // out of place; a hidden button's move lays nothing out

    abc[0]->SetButtonIndex(1);
    EXPECT_EQ(ChildControls(footer), (QList<QWidget*>{abc[1], abc[0], abc[2]}));
    EXPECT_EQ(abc[2]->pos(), QPoint(0, 0));

    abc[0]->SetButtonIndex(0);
    EXPECT_EQ(abc[2]->pos(), QPoint(280, 9));
}

TEST(FooterTriggers, AlignmentAndSpacingChangesLayOutAgain) {
    TFooter footer;
    footer.resize(359, 37);
    const std::vector<TFooterBtn*> ab = AddButtons(footer, {{}, {}});
    ArrangeFooterButtons(footer);
    ASSERT_EQ(Lefts(ab), (std::vector<int>{199, 280}));

    ab[0]->SetSpaceInterval(20);
    EXPECT_EQ(Lefts(ab), (std::vector<int>{185, 280}));
    ab[1]->SetAlignment(Left);
    EXPECT_EQ(Lefts(ab), (std::vector<int>{280, 5}));
}

TEST(FooterTriggers, ShownFooterKeepsItsButtonsInPlace) {
    QWidget dialog;
    dialog.resize(400, 100);
    auto* footer = new TFooter(&dialog);
    footer->setGeometry(0, 63, 359, 37);
    std::vector<TFooterBtn*> buttons = AddButtons(*footer, {{}, {}, {}});
    dialog.show();
    EXPECT_EQ(Lefts(buttons), (std::vector<int>{119, 199, 280}));

    buttons[1]->move(0, 0);
    EXPECT_EQ(buttons[1]->pos(), QPoint(199, 9));

    // Right-aligned buttons keep their distance from the right edge, all from the bottom.
    footer->setGeometry(0, 50, 500, 50);
    EXPECT_EQ(Lefts(buttons), (std::vector<int>{260, 340, 421}));
    EXPECT_EQ(buttons[0]->y(), 22);

    // A button added at run time takes its place when it is shown; it comes last, so rightmost.
    auto* added = new TFooterBtn(footer);
    added->show();
    buttons.push_back(added);
    EXPECT_EQ(Lefts(buttons), (std::vector<int>{180, 260, 340, 421}));
}

TEST(FooterTriggers, ButtonDroppedOnAButtonJoinsItsFooter) {
    TFooter footer;
    TFooterBtn first(&footer);
    TFooterBtn second(&first);
    EXPECT_EQ(second.parentWidget(), &footer);

    TFooterBtn third;
    third.SetParent(&first);
    EXPECT_EQ(third.parentWidget(), &footer);
}

TEST(FooterPaint, TopTwoRowsFormTheEtchedEdge) {
    const QColor face(200, 200, 200);
    const QColor shadow(128, 0, 0);
    const QColor highlight(0, 0, 255);
    struct Case {
        TFooter::TBevelStyle style;
        bool visible;
        QColor row0;
        QColor row1;
    };
    for (const Case& c : std::vector<Case>{{TFooter::bsLowered, true, shadow, highlight},
                                           {TFooter::bsRaised, true, highlight, shadow},
                                           {TFooter::bsLowered, false, face, face},
                                           {TFooter::bsRaised, false, face, face}}) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " visible " << c.visible);
        TFooter footer;
        QPalette palette = footer.palette();
        palette.setColor(QPalette::Button, face);
        palette.setColor(QPalette::Window, Qt::green);
        palette.setColor(QPalette::Dark, shadow);
        palette.setColor(QPalette::Light, highlight);
        footer.setPalette(palette);
        footer.resize(120, 37);
        footer.SetBevelStyle(c.style);
        footer.SetBevelVisible(c.visible);

        const QImage image = footer.grab().toImage();
        ASSERT_EQ(image.size(), QSize(120, 37));
        for (int x : {0, 60, 119}) {
            EXPECT_EQ(image.pixelColor(x, 0), c.row0) << "x " << x;
            EXPECT_EQ(image.pixelColor(x, 1), c.row1) << "x " << x;
            EXPECT_EQ(image.pixelColor(x, 2), face) << "x " << x;
            EXPECT_EQ(image.pixelColor(x, 36), face) << "x " << x;
        }
    }
}
