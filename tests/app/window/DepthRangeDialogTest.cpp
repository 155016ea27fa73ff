// View › Depth Range's dialog: what the typed start and end mean (numbers,
// start before end, inside the log), and the dialog that names the field at
// fault, marks it and stays open.
#include "app/window/DepthRangeDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks how two typed depths become a range, first through the plain function ReadDepthRange and
// then through the dialog built on the same facts. Kestrel supplies those facts to both tests, a
// log in metres from 1500 to 1660.1. The first test runs a table of text pairs and looks at the
// verdict, the field blamed and the message. The second drives one dialog with keys and clicks,
// and its steps build on each other: a refused OK, typing in the other field, then a correction
// and an accepted OK.
DepthRangeFacts Kestrel()
{
    DepthRangeFacts facts;
    facts.start = 1500;
    facts.end = 1660.1f;
    facts.hasLog = true;
    facts.first = 1500;
    facts.last = 1660.1f; // a float that no short decimal gives exactly
    facts.unit = QStringLiteral("M");
    return facts;
}

} // namespace

TEST(DepthRangeEntryTest, TextsAreReadAsAWindowInsideTheLogOrRefusedNamingTheField)
{
    using Field = DepthRangeEntry::Field;
    struct Case {
        const char* start;
        const char* end;
        Field bad;
        const char* said; ///< what the message holds, beside the field's name
        double wantStart;
        double wantEnd;
    };
    // When both texts are wrong for the log, Start is blamed: in 1700 to 1800 both lie past
    // 1660.1, yet the row expects Field::Start. An equal pair such as 1600 to 1600 is refused and
    // blamed on End. The zeros in refused rows are fillers that no check reads.
    const Case cases[] = {
        {"1520", "1600", Field::None, "", 1520, 1600},
        {" 1500.5 ", "1660.1", Field::None, "", 1500.5, 1660.1f}, // the log's own end, as shown
        {"1500", "1.6e3", Field::None, "", 1500, 1600},
        {"abc", "1600", Field::Start, "'abc' is not a number", 0, 0},
        {"1520", "1600x", Field::End, "'1600x' is not a number", 0, 0},
        {"1520", "", Field::End, "is not a number", 0, 0},
        {"1520,5", "1600", Field::Start, "is not a number", 0, 0},
        {"inf", "1600", Field::Start, "is not a number", 0, 0},
        {"1600", "1520", Field::End, "must be greater than the start", 0, 0},
        {"1600", "1600", Field::End, "must be greater than the start", 0, 0},
        {"1400", "1600", Field::Start, "outside the log; the log runs from 1500 to 1660.1 M", 0, 0},
        {"1700", "1800", Field::Start, "outside the log", 0, 0},
        {"1520", "1700", Field::End, "1700 lies outside the log", 0, 0},
    };
    for (const Case& c : cases) {
        const DepthRangeEntry e =
            ReadDepthRange(QString::fromUtf8(c.start), QString::fromUtf8(c.end), Kestrel());
        const std::string where = std::string(c.start) + " to " + c.end;
        EXPECT_EQ(e.ok, c.bad == Field::None) << where;
        EXPECT_EQ(e.bad, c.bad) << where;
        if (c.bad == Field::None) {
            EXPECT_DOUBLE_EQ(e.start, c.wantStart) << where;
            // The end is compared as a float because the log's end is one. 1660.1f is really about
            // 1660.09998, so the typed 1660.1 is slightly greater as a double, and a strict double
            // check would put the log's own end outside the log.
            EXPECT_FLOAT_EQ(static_cast<float>(e.end), static_cast<float>(c.wantEnd)) << where;
            // An accepted row has no message to look at, so the checks below are for refused rows.
            continue;
        }
        const QString name = c.bad == Field::Start ? QStringLiteral("Start: ") : QStringLiteral("End: ");
        EXPECT_TRUE(e.error.startsWith(name)) << where << ": " << e.error.toStdString();
        EXPECT_TRUE(e.error.contains(QString::fromUtf8(c.said))) << where << ": " << e.error.toStdString();
    }

    // a log without rows gives no range to keep within
    DepthRangeFacts empty = Kestrel();
    // first and last still hold 1500 and 1660.1, so 10 to 20 passes because hasLog is false and
    // not because the range changed.
    empty.hasLog = false;
    EXPECT_TRUE(ReadDepthRange(QStringLiteral("10"), QStringLiteral("20"), empty).ok);
}

TEST(DepthRangeDialogTest, ABadFieldIsNamedAndMarkedAndOkStaysUntilBothRead)
{
    DepthRangeDialog dialog(Kestrel());
    dialog.show();
    EXPECT_EQ(dialog.StartField()->text(), QStringLiteral("1500"));
    EXPECT_EQ(dialog.EndField()->text(), QStringLiteral("1660.1")) << "the float as its shortest text";
    const QLabel* hint = dialog.findChild<QLabel*>(QStringLiteral("hint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->text().contains(QStringLiteral("1500 to 1660.1 M"))) << hint->text().toStdString();

    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // keyClicks inserts at the cursor, so without the clear the keys would join the 1660.1 already
    // there.
    dialog.EndField()->clear();
    QTest::keyClicks(dialog.EndField(), QStringLiteral("16x"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << "OK does not close on a bad field";
    // Rejected is also the result of a dialog that has not finished, so this shows that OK did not
    // accept; the visibility check above shows that it did not close either.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.ErrorLabel()->isHidden());
    EXPECT_TRUE(dialog.ErrorLabel()->text().startsWith(QStringLiteral("End: ")))
        << dialog.ErrorLabel()->text().toStdString();
    EXPECT_FALSE(dialog.EndField()->styleSheet().isEmpty()) << "the bad field is marked";
    EXPECT_TRUE(dialog.StartField()->styleSheet().isEmpty());

    // typing elsewhere keeps its keys: the focus is not pulled back
    dialog.StartField()->setFocus();
    dialog.StartField()->clear();
    // The End field is still bad while these keys go in, which is the moment when a focus pulled
    // back would send them to the wrong field.
    QTest::keyClicks(dialog.StartField(), QStringLiteral("1520"));
    EXPECT_EQ(dialog.StartField()->text(), QStringLiteral("1520"));
    EXPECT_EQ(dialog.EndField()->text(), QStringLiteral("16x"));

    dialog.EndField()->clear();
    QTest::keyClicks(dialog.EndField(), QStringLiteral("1600"));
    // Checked before OK is clicked again, so typing alone has to remove the mark.
    EXPECT_TRUE(dialog.EndField()->styleSheet().isEmpty()) << "a field corrected is no longer marked";
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.Start(), 1520);
    EXPECT_DOUBLE_EQ(dialog.End(), 1600);
}
