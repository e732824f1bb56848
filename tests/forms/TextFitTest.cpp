#include "forms/Label.h"
#include "game/frmScorchvale.h"
#include "keyconfig/frmBSF.h"
#include "platform/AppFolder.h"
#include "platform/GameFont.h"
#include "screens/HighScoreDefaults.h"
#include "screens/frmAbout.h"
#include "screens/frmHighScores.h"
#include "screens/frmLoad.h"
#include "screens/frmMainForm.h"
#include "screens/frmName.h"
#include "screens/frmOptions.h"
#include "shop/ShopPrices.h"
#include "shop/frmUpgrades.h"
#include "state/modSCV.h"
#include "tests/support/GameTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyleOption>
#include <map>

// Every text of every window, in the game's font at its design size, fits the box the
// design gives it: a label's box, or for a label sized to its text and for a text printed at
// a label's place, the gap to the next item in its row; a button's face; the text field of a
// closed combo box.
namespace {

// One control of a window as the fit test sees it: where it stands and what it shows.
struct Item {
    QString name;
    QRect box; // a label sized to its text or printed: its left, top and line height only
    bool boxHolds = true; // false: the text runs on to the next item in its row
    QFont font;
    QStringList texts;
    int available = 0; // for buttons and combo boxes: the width their face leaves the text
};

struct WindowCase {
    const char* window = "";
    Form& (*form)() = nullptr;
    // The window prints its hidden labels' captions (or texts of its own) at their places.
    bool printsHiddenLabels = false;
    // Texts a control shows beyond its design caption: values, prices, printed items.
    std::map<QString, QStringList> shown = {};
    // Names for labels the window does not name itself.
    std::map<const Label*, QString> (*names)() = nullptr;
};

// The width a closed combo box leaves its text: its text field, less the margin the list's
// label (1 px a side) or the typed-text field (2 px a side) keeps inside it.
int comboTextWidth(const QComboBox& box) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &box);
    return field.width() - (box.isEditable() ? 4 : 2);
}

int buttonTextWidth(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

std::vector<Item> itemsOf(const Form& form, const WindowCase& c) {
    std::map<const Label*, QString> names = c.names ? c.names() : std::map<const Label*, QString>{};
    std::vector<Item> items;
    for (const Label* label : form.labels()) {
        Item item;
        item.name = label->Name.isEmpty() ? names[label] : label->Name;
        item.font = labelFont(*label);
        const bool printed = c.printsHiddenLabels && !label->Visible;
        item.boxHolds = !label->AutoSize && !printed;
        item.box = item.boxHolds
                       ? label->Box
                       : QRect(label->Box.topLeft(), QSize(0, QFontMetrics(item.font).height()));
        if (!label->Caption.isEmpty())
            item.texts << label->Caption;
        items.push_back(item);
    }
    for (QWidget* widget : form.canvas()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        Item item;
        item.name = widget->objectName();
        item.box = widget->geometry();
        item.font = widget->font();
        if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            item.texts << button->text();
            item.available = buttonTextWidth(*button);
        } else if (const auto* box = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                item.texts << box->itemText(i);
            item.texts << box->currentText();
            item.available = comboTextWidth(*box);
        } else if (!qobject_cast<QLineEdit*>(widget)) {
            continue;
        }
        items.push_back(item);
    }
    for (Item& item : items) {
        const auto it = c.shown.find(item.name);
        if (it != c.shown.end())
            item.texts << it->second;
        item.texts.removeAll(QString());
        item.texts.removeDuplicates();
    }
    return items;
}

// The room a text has from an item's left edge to the next item in its row, or to the
// window's right edge.
int gapToNext(const Item& item, const std::vector<Item>& all, int windowWidth) {
    const int top = item.box.top(), bottom = item.box.bottom();
    int next = windowWidth;
    for (const Item& other : all)
        if (other.box.left() > item.box.left() && other.box.top() <= bottom &&
            other.box.top() + std::max(other.box.height(), 1) - 1 >= top)
            next = std::min(next, other.box.left());
    return next - item.box.left();
}

QStringList prices(std::initializer_list<double> values) {
    QStringList texts;
    for (double value : values)
        texts << ShopPrices::text(value);
    return texts;
}

QStringList withEach(const QString& head, std::initializer_list<const char*> tails) {
    QStringList texts;
    for (const char* tail : tails)
        texts << head + QString::fromLatin1(tail);
    return texts;
}

QStringList column(const char* HighScoreRow::*field) {
    QStringList texts;
    for (const HighScoreRow& row : DefaultHighScores)
        texts << QString::fromLatin1(row.*field);
    return texts;
}

template <class T> Form& window() {
    return FormRegistry::get<T>();
}

// The high-score table's labels by their names; its rows are checked by column, for every
// row of a column shows the same kind of text.
std::map<const Label*, QString> highScoreNames() {
    auto& t = frmHighScores::instance();
    std::map<const Label*, QString> names = {{&t.lblNameTitle, "lblNameTitle"},
                                             {&t.lblScoreTitle, "lblScoreTitle"},
                                             {&t.lblleveltitle, "lblleveltitle"},
                                             {&t.lblOkay, "lblOkay"}};
    for (size_t row = 0; row < 10; ++row) {
        names[&t.lblName[row]] = "lblName";
        names[&t.lblScore[row]] = "lblScore";
        names[&t.lbllevel[row]] = "lbllevel";
    }
    return names;
}

using TextFitTest = GameTest;
} // namespace

TEST_F(TextFitTest, EveryTextFitsItsDesignBox) {
    // A stat can be bought only while 10 x 2^stat fits in the money, so a bought stat stops
    // at 28; the shots (18 a gun, four guns) and the guns (70) take Attack to at most 170.
    const WindowCase cases[] = {
        {.window = "frmScorchvale", .form = &window<frmScorchvale>},
        {.window = "frmMainForm",
         .form = &window<frmMainForm>,
         .shown = {{"lblStart", {"New Game"}},
                   {"lblLoad", {"Load"}},
                   {"lblHighScores", {"High Scores"}},
                   {"lblQuit", {"Quit"}}}},
        {.window = "frmName", .form = &window<frmName>},
        {.window = "frmOptions", .form = &window<frmOptions>},
        {.window = "frmAbout", .form = &window<frmAbout>},
        {.window = "frmLoad",
         .form = &window<frmLoad>,
         .shown = {{"lblFileName(0)", {"------------New file------------", "Name: Velmora"}}}},
        {.window = "frmUpgrades",
         .form = &window<frmUpgrades>,
         .printsHiddenLabels = true,
         .shown = {{"lblHP", {"HP:28"}},
                   {"lblAttack", {"Attack:170"}},
                   {"lblDef", {"Def:28"}},
                   {"lblCurrentWeapon",
                    withEach("Current Weapon:", {"Regular", "Ninja", "Shocker", "Psychic"})},
                   {"lblCurrentShot",
                    withEach("Current Shot Type:", {"Regular", "Mega", "Giga", "Omega"})},
                   {"cmdUpHP", prices({1342177280.0, 2684354560.0})},
                   {"cmdAttackUp", prices({1342177280.0, 2684354560.0})},
                   {"cmdDefUp", prices({1342177280.0, 2684354560.0})},
                   {"cmdMega", prices({500, 1000, 2000, 3000})},
                   {"cmdGigaShot", prices({1000, 2000, 3000, 5000})},
                   {"cmdOmega", prices({2000, 3000, 4000, 8000})}}},
        {.window = "frmHighScores",
         .form = &window<frmHighScores>,
         .printsHiddenLabels = true,
         .shown = {{"lblNameTitle", {"Names"}},
                   {"lblScoreTitle", {"Scores"}},
                   {"lblleveltitle", {"Level"}},
                   {"lblName", column(&HighScoreRow::name)},
                   {"lblScore", column(&HighScoreRow::score) << "2147483647"},
                   {"lbllevel", column(&HighScoreRow::level) << "32767"},
                   {"lblOkay", {"Okay"}}},
         .names = highScoreNames},
        {.window = "frmBSF", .form = &window<frmBSF>},
    };

    // The files the windows read when they load.
    QFile(AppFolder::file("scvsf.txt")).open(QIODevice::WriteOnly);
    modSCV.LoadMode = true;

    for (const WindowCase& c : cases) {
        Form& form = c.form();
        form.show();
        ASSERT_TRUE(form.loaded()) << c.window;
        const std::vector<Item> items = itemsOf(form, c);
        for (const Item& item : items) {
            EXPECT_FALSE(item.name.isEmpty()) << c.window << ": a control without a name";
            const QFontMetrics metrics(item.font);
            for (const QString& text : item.texts) {
                const std::string row = std::string(c.window) + " " + item.name.toStdString() +
                                        " \"" + text.toStdString() + "\"";
                if (item.available > 0) {
                    EXPECT_LE(metrics.horizontalAdvance(text), item.available) << row;
                    EXPECT_LE(metrics.height(), item.box.height()) << row;
                } else if (item.boxHolds) {
                    const QRect needed =
                        metrics.boundingRect(QRect(0, 0, item.box.width(), 1000),
                                             Qt::AlignLeft | Qt::TextWordWrap, text);
                    EXPECT_LE(needed.width(), item.box.width()) << row << " (width)";
                    EXPECT_LE(needed.height(), item.box.height()) << row << " (height)";
                } else {
                    EXPECT_LE(metrics.horizontalAdvance(text),
                              gapToNext(item, items, form.clientWidth()))
                        << row << " runs into the next item of its row";
                }
            }
        }
        form.unload();
    }
}

// The texts are drawn in the game's own font, built into the program, in whole pixels.
TEST_F(TextFitTest, TheGameFontIsBuiltInAndUsedEverywhere) {
    EXPECT_TRUE(QFile::exists(":/fonts/LiberationSans-Regular.ttf"));
    EXPECT_TRUE(QFile::exists(":/fonts/LiberationSans-Bold.ttf"));
    const QFontInfo dialog(QApplication::font());
    EXPECT_EQ(dialog.family(), "Liberation Sans");
    EXPECT_EQ(dialog.pixelSize(), 11);
    const QFontInfo heading(gameFont(18, true));
    EXPECT_EQ(heading.family(), "Liberation Sans");
    EXPECT_EQ(heading.pixelSize(), 24);
    EXPECT_TRUE(heading.bold());
}
