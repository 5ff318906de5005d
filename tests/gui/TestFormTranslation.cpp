/*
 * Tests applying a language file's form section to the components of a form, and writing caption
 * templates for forms the file lacks. TfrmSample holds one component of each kind a language line
 * can address. The fixture writes lang.ENG into a private langs folder, builds a TLocalizator over
 * it with the language set to ENG, and points its template folder at a separate folder. Translate
 * wraps lines in a [TfrmSample] section after an empty [Strings] one. Other tests build the file
 * text themselves to control section order or a faulty line's number. The last tests check the
 * property lookup and the string-only setter directly.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/FormTranslation.h"
#include "controls/TAction.h"
#include "controls/TComboBox.h"
#include "controls/TForm.h"
#include "controls/TGroupBox.h"
#include "controls/TLabel.h"
#include "controls/TListView.h"
#include "controls/TPanel.h"
#include "controls/TRadioButton.h"
#include "controls/TStatusBar.h"
#include "controls/TTabControl.h"
#include "filesystem/EListError.h"
#include "localization/TLocalizator.h"
#include "settings/TOptions.h"
#include "support/TempDir.h"

// A form with one component of each kind that language files address; chkDOD sits inside a group
// box, as the options dialog's radio buttons do.
class TfrmSample : public TForm {
    Q_OBJECT

public:
    // Each component is a Qt child of the form or of the group box, so the form owns them;
    // creation order also fixes the order of template lines.
    TfrmSample() {
        SetCaption("frmSample");
        grpMethods = Named(new TGroupBox(this), "grpMethods");
        grpMethods->SetCaption("Methods");
        chkDOD = Named(new TRadioButton(grpMethods), "chkDOD");
        chkDOD->SetCaption("DoD");
        lblLang = Named(new TLabel(this), "lblLang");
        // A non-ASCII design caption makes an unapplied line plain to see.
        lblLang->SetCaption("Язык:");
        lvMain = Named(new TListView(this), "lvMain");
        lvMain->setHeaderLabels({"File name", "Path", "Size"});
        statMain = Named(new TStatusBar(this), "statMain");
        statMain->AddPanel("one");
        statMain->AddPanel("two");
        cbLang = Named(new TComboBox(this), "cbLang");
        cbLang->addItems({"English"});
        tcMain = Named(new TTabControl(this), "tcMain");
        tcMain->addTab("General");
        pnlEmpty = Named(new TPanel(this), "pnlEmpty");
        actOptions = Named(new TAction(this), "actOptions");
        actOptions->SetCaption("Options…");
    }

    TGroupBox* grpMethods;
    TRadioButton* chkDOD;
    TLabel* lblLang;
    TListView* lvMain;
    TStatusBar* statMain;
    TComboBox* cbLang;
    TTabControl* tcMain;
    TPanel* pnlEmpty;
    TAction* actOptions;

private:
    // Sets the object name that language lines address and returns the component with its own
    // type, so each constructor step stays one assignment.
    template <typename T>
    static T* Named(T* component, const char* name) {
        component->setObjectName(name);
        return component;
    }
};

namespace {

// Collects item texts in order for comparison with a QStringList.
QStringList ComboItems(const TComboBox& comboBox) {
    QStringList items;
    for (int i = 0; i < comboBox.count(); ++i) {
        items.append(comboBox.itemText(i));
    }
    return items;
}

QStringList Tabs(const TTabControl& tabs) {
    QStringList captions;
    for (int i = 0; i < tabs.count(); ++i) {
        captions.append(tabs.tabText(i));
    }
    return captions;
}

// A language file over a private folder; templates go to their own folder there.
class FormTranslation : public ::testing::Test {
protected:
    // Relies on dir being declared before templates, since members are built in declaration order.
    FormTranslation() : templates(dir.MakeFolder("templates")) {
        dir.MakeFolder("langs");
        // With ENG selected, the localizator reads the lang.ENG file that Load writes.
        options.FCurrentLanguage = "ENG";
    }

    // Each call rewrites the file and replaces the localizator, so an earlier case cannot leak
    // into the next; the reference stays valid until the next Load.
    const TLocalizator& Load(const std::string& contents) {
        dir.WriteFile("langs/lang.ENG", contents);
        localizator = std::make_unique<TLocalizator>(options, dir / "langs");
        localizator->TemplateFolder = templates;
        return *localizator;
    }

    // Translates the form with these lines as its section.
    void Translate(const std::vector<std::string>& lines) {
        // An empty [Strings] section first, then the form's section, with CR LF line ends.
        std::string contents = "[Strings]\r\n[TfrmSample]\r\n";
        for (const std::string& line : lines) {
            contents += line + "\r\n";
        }
        TranslateForm(Load(contents), form);
    }

    TempDir dir;
    std::string templates;
    TOptions options{dir / "tamblit.INI"};
    std::unique_ptr<TLocalizator> localizator;
    TfrmSample form;
};

TEST_F(FormTranslation, AppliesEachItemToItsTarget) {
    struct Case {
        const char* line;
        std::function<QString(const TfrmSample&)> probe;
        QString expected;
    };
    const auto caption = [](const TfrmSample& f) { return f.lblLang->Caption(); };
    const auto formCaption = [](const TfrmSample& f) { return f.Caption(); };
    const auto column1 = [](const TfrmSample& f) { return f.lvMain->ColumnCaption(1); };
    // Worked cases: "#13#10" becomes CR LF, a line without '=' changes nothing, an unbracketed
    // column index is not applied, and Hint on an action sets both tool tip and status tip.
    // SimplePanel is not a string and stays 0.
    const Case cases[] = {
        {"lblLang.Caption=Language:", caption, "Language:"},
        // property names match with case, component names without
        {"lblLang.caption=Language:", caption, "Язык:"},
        {"LBLLANG.Caption=Language:", caption, "Language:"},
        {"lblLang.Caption=Line1#13#10Line2", caption, "Line1\r\nLine2"},
        {"lblLang.Caption", caption, "Язык:"},
        {"Caption=Options", formCaption, "Options"},
        {"Caption=Version 1.0", formCaption, "frmSample"},
        {"lvMain.Columns.[1].Caption=Path name", column1, "Path name"},
        {"lvMain.Columns.1.Caption=Path name", column1, "Path"},
        {"statMain.Panels.[1].Text=Ready",
         [](const TfrmSample& f) { return f.statMain->PanelText(1); }, "Ready"},
        {"statMain.SimpleText=Done.", [](const TfrmSample& f) { return f.statMain->SimpleText(); },
         "Done."},
        {"chkDOD.Caption=American", [](const TfrmSample& f) { return f.chkDOD->Caption(); },
         "American"},
        {"pnlEmpty.Caption=Panel", [](const TfrmSample& f) { return f.pnlEmpty->Caption(); },
         "Panel"},
        {"lblLang.Hint=Pick one", [](const TfrmSample& f) { return f.lblLang->toolTip(); },
         "Pick one"},
        {"actOptions.Caption=Settings", [](const TfrmSample& f) { return f.actOptions->text(); },
         "Settings"},
        {"actOptions.Hint=Change the settings",
         [](const TfrmSample& f) {
             return f.actOptions->toolTip() + "|" + f.actOptions->statusTip();
         },
         "Change the settings|Change the settings"},
        // a property that is not a string keeps its value
        {"statMain.SimplePanel=1",
         [](const TfrmSample& f) { return QString::number(f.statMain->SimplePanel()); }, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh form per case, so one applied line cannot affect the next probe.
        TfrmSample fresh;
        std::string contents = "[Strings]\r\n[TfrmSample]\r\n" + std::string(c.line) + "\r\n";
        TranslateForm(Load(contents), fresh);
        EXPECT_EQ(c.probe(fresh), c.expected);
    }
}

TEST_F(FormTranslation, ReplacesComboItemsAndTabsPieceByPiece) {
    struct Case {
        const char* text;
        QStringList pieces;
    };
    // Splitting is on commas; empty pieces before or between others are kept, a trailing empty
    // piece is dropped, and an empty text clears the list.
    const Case cases[] = {
        {"English,Russian", {"English", "Russian"}},
        {"English,,Russian", {"English", "", "Russian"}},
        {",English", {"", "English"}},
        {"English,", {"English"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The fixture's form is reused; each line replaces all items, so earlier cases leave
        // nothing behind.
        Translate({std::string("cbLang.Items.Strings=") + c.text,
                   std::string("tcMain.Tabs.Strings=") + c.text});
        EXPECT_EQ(ComboItems(*form.cbLang), c.pieces);
        EXPECT_EQ(Tabs(*form.tcMain), c.pieces);
    }
}

TEST_F(FormTranslation, AppliesOnlyTheFirstSectionForTheForm) {
    // Section names match without case, so [tfrmsample] is taken as the form's section and the
    // later [TfrmSample] is not applied.
    TranslateForm(Load("[Strings]\r\n[tfrmsample]\r\nCaption=First\r\n[TfrmSample]\r\n"
                       "Caption=Second\r\nlblLang.Caption=Second\r\n"),
                  form);
    EXPECT_EQ(form.Caption(), "First");
    EXPECT_EQ(form.lblLang->Caption(), "Язык:");
}

TEST_F(FormTranslation, SkipsALineThatDoesNotFitItsTargetAndTellsItOncePerFile) {
    struct Case {
        const char* bad;
        const char* message;
    };
    // Two kinds of fault: a property path the component's kind does not have, and an index past
    // the existing columns or panels.
    for (const Case& c : {Case{"lblLang.Columns.[0].Caption=x", "Invalid class typecast"},
                          Case{"lvMain.Panels.[0].Text=x", "Invalid class typecast"},
                          Case{"tcMain.Items.Strings=x", "Invalid class typecast"},
                          Case{"cbLang.Tabs.Strings=x", "Invalid class typecast"},
                          Case{"lvMain.Columns.[5].Caption=x", "List index out of bounds (5)"},
                          Case{"statMain.Panels.[5].Text=x", "List index out of bounds (5)"}}) {
        SCOPED_TRACE(c.bad);
        // The bad line is the file's fourth line, which the message reports.
        const std::string contents = "[Strings]\r\n[TfrmSample]\r\nCaption=Before\r\n" +
                                     std::string(c.bad) + "\r\nlblLang.Caption=After\r\n";
        const TLocalizator& loaded = Load(contents);
        std::vector<std::string> told;
        // Set after Load and before both openings, so it collects every report for this file.
        localizator->OnFault = [&told](const std::string& message) { told.push_back(message); };
        // Opened twice, as a dialog is: the file is faulty once in a run.
        for (int opening = 0; opening < 2; ++opening) {
            TfrmSample fresh;
            // A faulty line is reported through OnFault, not thrown.
            ASSERT_NO_THROW(TranslateForm(loaded, fresh));
            EXPECT_EQ(fresh.Caption(), "Before");
            EXPECT_EQ(fresh.lblLang->Caption(), "After") << "the lines after it still apply";
            EXPECT_EQ(fresh.lvMain->ColumnCaption(0), "File name");
            EXPECT_EQ(fresh.statMain->PanelText(0), "one");
            EXPECT_EQ(fresh.cbLang->itemText(0), "English");
            EXPECT_EQ(fresh.tcMain->tabText(0), "General");
        }
        // Two openings give one message: a file is reported once.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], "Error in the language file " + dir / "langs/lang.ENG" +
                               ", section [TfrmSample], line 4:\n" + c.bad + "\n\n" + c.message);
    }
}

// Reads the file raw, so CR LF and escapes compare byte for byte.
std::string ReadText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(FormTranslation, WritesATemplateForAFormWithoutSection) {
    form.lblLang->SetCaption("Line1\r\nLine2");
    form.SetCaption("Two\r\nlines");
    // The file has only another form's section, so this form gets a template written.
    TranslateForm(Load("[Strings]\r\n[TfrmOther]\r\nCaption=Other\r\n"), form);

    // Captions only, in the order the components were made; the form's own caption unescaped.
    EXPECT_EQ(ReadText(templates + "/TfrmSample.txt"),
              "[TfrmSample]\r\n"
              "Caption=Two\r\nlines\r\n"
              "grpMethods.Caption=Methods\r\n"
              "chkDOD.Caption=DoD\r\n"
              "lblLang.Caption=Line1#13#10Line2\r\n"
              "actOptions.Caption=Options…\r\n");
    // Writing the template leaves the form's caption as it was.
    EXPECT_EQ(form.Caption(), "Two\r\nlines");
}

TEST_F(FormTranslation, TemplateTurnsLineBreaksBackIntoTheEscape) {
    Translate({"lblLang.Caption=Line1#13#10Line2"});
    ASSERT_EQ(form.lblLang->Caption(), "Line1\r\nLine2");
    // a bare line feed, as captions set in Qt carry, would break the template's line as well
    form.chkDOD->SetCaption("Qt\nstyle");
    // Writes the template directly, without a localizator.
    DumpFormTemplate(form, templates);
    const std::string text = ReadText(templates + "/TfrmSample.txt");
    EXPECT_NE(text.find("\r\nchkDOD.Caption=Qt#13#10style\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nlblLang.Caption=Line1#13#10Line2\r\n"), std::string::npos) << text;
}

TEST_F(FormTranslation, IgnoresATemplateThatCannotBeWritten) {
    Load("[Strings]\r\n");
    // The template folder does not exist, so the write fails; translation carries on without
    // throwing and creates nothing.
    localizator->TemplateFolder = dir / "missing";
    EXPECT_NO_THROW(TranslateForm(*localizator, form));
    EXPECT_FALSE(PathExists(dir / "missing/TfrmSample.txt"));
}

TEST(FormTranslationProperties, FindsPublishedPropertiesByExactName) {
    TLabel label;
    struct Case {
        const char* name;
        bool found;
    };
    // Lookup is exact on case, includes properties inherited from QObject, and finds nothing for
    // an empty name.
    const Case cases[] = {
        {"Caption", true},  {"Hint", true},       {"caption", false},
        {"CAPTION", false}, {"objectName", true},  // inherited from QObject
        {"Text", false},    {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto property = FindPublishedProperty(label, c.name);
        ASSERT_EQ(property.has_value(), c.found);
        if (c.found) {
            EXPECT_STREQ(property->name(), c.name);
        }
    }
}

TEST(FormTranslationProperties, SetsOnlyStringProperties) {
    TStatusBar statusBar;
    // Text beyond ASCII is stored as given, once decoded from UTF-8.
    SetStringProperty(statusBar, "SimpleText", "Ready – готово");
    // SimplePanel is not a string property and an unknown name is passed over; neither call
    // throws, and neither changes anything.
    SetStringProperty(statusBar, "SimplePanel", "1");
    SetStringProperty(statusBar, "NoSuchProperty", "x");
    EXPECT_EQ(statusBar.SimpleText(), QString::fromUtf8("Ready – готово"));
    EXPECT_FALSE(statusBar.SimplePanel());
}

}  // namespace

#include "TestFormTranslation.moc"
