// Scripted sessions of the main frame, the document's save rules and the file dialog.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CFileDialogEx.h"
#include "CQnApplicationInfo.h"
#include "CQnWinApp.h"
#include "QnFolders.h"
#include "QnLibServices.h"
#include "krmbx.h"
#include "krtest.h"
#include "krtest_home.h"
#include "plat_krgrf.h"
#include "plat_krlib_about.h"
#include "plat_krlib_alginst.h"
#include "plat_krlib_shell.h"

namespace fs = std::filesystem;

namespace {

// A document whose whole contents are one string, so that a test can tell from the string or from
// the file on disk whether a load or save took place. Both overrides report success, so a refused
// save in these tests comes from the save rules and not from the writing.
class TextDocument : public CQnDocument {
public:
    bool ReadContents(const CString& path) override {
        text = krtest::ReadTextFile(win32::HostPath(path));
        return true;
    }
    bool WriteContents(const CString& path) override {
        krtest::WriteTextFile(win32::HostPath(path), text);
        return true;
    }
    std::string text = "inhoud";
};

// A frame that records the activation hooks of value and plain panes.
class Frame : public CQnMainFrame {
public:
    void OnPaneActivated(CGenPane* pane) override { plainPanes.push_back(pane); }
    void OnPaneValueActivated(int value) override { values.push_back(value); }
    std::vector<CGenPane*> plainPanes;
    std::vector<int> values;
};

// Keeps the flag byte of each notification, so that a test can see whether the frame told the item
// anything at all and with which value. The modified field is what the frame's search for changed
// panes reads.
class Item : public CGenPaneItem {
public:
    int OnNotify(uint8_t* flag) override {
        notices.push_back(*flag);
        return 0;
    }
    bool IsModified() const override { return modified; }
    std::vector<int> notices;
    bool modified = false;
};

// The save dialog takes both its filter and its default extension from this record: "*.tlw" for
// the filter, "tlw" without the point for the extension.
const CQnDocTemplate kTemplate{"Tessel-projecten", ".tlw"};

// A folder as the framework keeps it after remembering it: with backslashes.
std::string Win(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// Gives each test its own home folder, project folder and application information. The folder
// model, the recorded dialogs and the current package are global, so they are set up afresh here
// and the dialogs and folders are reset again afterwards. Tests change info directly to choose a
// mode.
class FrameDocumentTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        QN_ResetFolderModel();
        win32::ResetFileDialogs();
        krlib::ResetAboutAndHelp();
        KRLIB_SetCurrentFamilie(5);
        krlib::SetCurrentPakket("Tessel V6\\Settings", "krcon");
        program = home.Root() + "/krcon.xml";
        krlib::SetProgramXmlFile(program);
        QN_SettingStartXML("Tessel V6\\Settings", program.c_str());
        fs::create_directories(QN_GetWerkDir());
        // The slash at the end matters: the tests append file names to this string directly, and
        // the dialog's initial folder is compared with it including the slash.
        projects = home.Root() + "/projecten/";
        fs::create_directories(projects);
        info.m_strProjectFolder = projects.c_str();
        // The library keeps a pointer to this member of the fixture. TearDown therefore has to
        // clear it before the fixture is destroyed, or the next user of the global would read a
        // dead object.
        QnSetAppInfo(&info);
    }
    void TearDown() override {
        QnSetAppInfo(nullptr);
        krlib::SetProgramXmlFile("");
        QN_ResetFolderModel();
        win32::ResetFileDialogs();
        krtest::Test::TearDown();
    }
    // Counts the recorded boxes whose text contains the part, so a test can look for one message
    // without fixing its full wording or the other boxes.
    int BoxCount(const char* part) const {
        int n = 0;
        for (const auto& b : Boxes())
            if (b.text.find(part) != std::string::npos) ++n;
        return n;
    }
    // Call this only after a dialog has been shown, as back() on an empty list is undefined. The
    // result refers into the record, so read it before the record is reset.
    static const win32::FileDialogRecord& LastDialog() { return win32::RecordedFileDialogs().back(); }

    krtest::TempHome home;
    std::string program, projects;
    CQnApplicationInfo info;
};

// ---- file dialog ------------------------------------------------------------------------------

TEST_F(FrameDocumentTest, FileDialogFilterExtensionAndProposedName) {
    HWND owner = win32::CreateHeadlessWindow("Static", "eigenaar");
    CWnd parent(owner);
    CFileDialogEx dialog(FALSE, "tlw", "C:\\data\\a:b.dat", OFN_OVERWRITEPROMPT, "Tessel-projecten|*.tlw||", &parent);
    // The answer has to be queued before DoModal, since there is no user to close the dialog. It
    // lacks an extension on purpose.
    win32::ScriptFileDialogAnswers({{"D:\\werk\\nieuw"}});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const auto& r = LastDialog();
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.proposedName, "a_b.dat");  // only the name, ':' replaced
    EXPECT_EQ(r.filter, (std::vector<std::string>{"Tessel-projecten", "*.tlw"}));
    EXPECT_EQ(r.defaultExtension, "tlw");
    EXPECT_EQ(r.structSize, sizeof(OPENFILENAMEA));
    // The record holds the owner's state at the time the dialog was open; the next check asks the
    // window itself, after the dialog has enabled it again.
    EXPECT_FALSE(r.ownerEnabled);  // disabled while open
    EXPECT_TRUE(IsWindowEnabled(owner));
    // A typed name without extension gets the default one.
    EXPECT_STREQ(dialog.GetPathName(), "D:\\werk\\nieuw.tlw");
    EXPECT_STREQ(dialog.GetFileExt(), "tlw");
    // Detach first, so that the CWnd no longer refers to the window when the handle is destroyed.
    parent.Detach();
    DestroyWindow(owner);
}

TEST_F(FrameDocumentTest, FileDialogCancelAndErrors) {
    HWND owner = win32::CreateHeadlessWindow("Static", "eigenaar");
    CWnd parent(owner);
    ForceMessageBoxOnOff(1);
    struct Case {
        DWORD error;
        const char* text;  // the box, "" for none
    };
    const Case cases[] = {
        {0, ""},                                        // cancelled: no box
        {FNERR_INVALIDFILENAME, "De bestandsnaam x.tlw is ongeldig."},
        // 0x3003 = 12291, followed by " (0x3003)" and the explanation of the code.
        {FNERR_BUFFERTOOSMALL, "Het bestandsvenster meldt fout 12291: (0x3003)The buffer pointed to"},
    };
    for (const Case& c : cases) {
        // Each case expects exactly one box or none, so boxes of the case before must not count.
        win32::ClearRecordedMessageBoxes();
        CFileDialogEx dialog(TRUE, "", "x.tlw", 0, "*.*||", &parent);
        win32::ScriptFileDialogAnswers({{"", c.error}});
        // A cancel and an error give the same result. Only the box tells them apart, so a caller
        // must not read IDCANCEL as a choice of the user.
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.error;
        EXPECT_TRUE(IsWindowEnabled(owner)) << c.error;
        if (*c.text) {
            ASSERT_EQ(Boxes().size(), 1u) << c.error;
            // rfind from position 0 tests for a prefix only, so the rest of the explanation may
            // vary.
            EXPECT_EQ(Boxes()[0].text.rfind(c.text, 0), 0u) << Boxes()[0].text;
            EXPECT_EQ(Boxes()[0].style & 0xF0u, 0x30u);  // exclamation icon
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
    }
    parent.Detach();
    DestroyWindow(owner);
}

TEST_F(FrameDocumentTest, OpenDialogTakesOnlyAnExistingFile) {
    const std::string there = projects + "er.tlw";
    krtest::WriteTextFile(there, "x");
    CFileDialogEx dialog(TRUE, "", "", OFN_FILEMUSTEXIST, "*.*||");
    // One DoModal uses up both answers: the first names a file that does not exist and is refused
    // because of OFN_FILEMUSTEXIST, after which the dialog takes the second.
    win32::ScriptFileDialogAnswers({{projects + "weg.tlw"}, {there}});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(dialog.GetPathName(), there.c_str());
}

// ---- document: save dialog and lock -----------------------------------------------------------

TEST_F(FrameDocumentTest, SaveAsAsksTheNameAndTakesTheLock) {
    CQnWinApp app;
    app.SetDocTemplate(&kTemplate);
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    doc.SetModifiedFlag(true);
    // The name is given without extension, so the file found below as nieuw.tlw shows that the
    // default extension was added before writing.
    win32::ScriptFileDialogAnswers({{projects + "nieuw"}});
    app.OnFileSaveAs();
    const auto& r = LastDialog();
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.filter, (std::vector<std::string>{"Tessel-projecten", "*.tlw"}));
    EXPECT_EQ(r.defaultExtension, "tlw");  // the filter extension without its point
    EXPECT_EQ(r.initialFolder, projects);
    // Masks out three flags and wants all of them set; other flags in the record are left free.
    EXPECT_EQ(r.flags & (OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST),
              OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST);
    const std::string saved = projects + "nieuw.tlw";
    EXPECT_EQ(krtest::ReadTextFile(saved), "inhoud");
    EXPECT_STREQ(doc.GetPathName(), saved.c_str());
    EXPECT_FALSE(doc.IsModified());
    // The lock carries the canonical path, so that two spellings of one file lead to the same
    // lock. fs::canonical needs an existing file, which is why it can only be asked after the
    // save.
    EXPECT_STREQ(app.FileLockName(), fs::canonical(saved).c_str());
    EXPECT_STREQ(info.GetCurrentProjectPath(), saved.c_str());
}

TEST_F(FrameDocumentTest, SaveAsOntoAFileOpenElsewhereKeepsTheOldLock) {
    CQnWinApp app;
    app.SetDocTemplate(&kTemplate);
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    const std::string own = projects + "eigen.tlw", taken = projects + "bezet.tlw";
    krtest::WriteTextFile(own, "eigen");
    krtest::WriteTextFile(taken, "van een ander");
    // Opening takes the lock on the document's own file. This is the lock that the refused save
    // must leave in place.
    ASSERT_EQ(app.OpenDocumentFile(own.c_str()), &doc);
    // A lock is a named semaphore on the canonical path, so creating one under that name makes the
    // file look open in another instance. It must stay alive until DoSave has returned.
    CSemaphore elsewhere(1, 999, fs::canonical(taken).c_str());  // another instance holds it
    ForceMessageBoxOnOff(1);
    AnswerBoxes({IDNO});
    win32::ScriptFileDialogAnswers({{taken}});
    // An empty path makes DoSave ask for a name. Because the chosen file is held elsewhere,
    // nothing is written and the document keeps both its path and its lock.
    EXPECT_FALSE(doc.DoSave("", true));
    EXPECT_EQ(BoxCount("is al geopend"), 1);
    EXPECT_EQ(krtest::ReadTextFile(taken), "van een ander");
    EXPECT_STREQ(app.FileLockName(), fs::canonical(own).c_str());
    EXPECT_STREQ(doc.GetPathName(), own.c_str());
}

TEST_F(FrameDocumentTest, CancelledSaveLeavesTheDocumentModified) {
    CQnWinApp app;
    app.SetDocTemplate(&kTemplate);
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    doc.SetModifiedFlag(true);
    // An empty file name stands for a cancelled dialog.
    win32::ScriptFileDialogAnswers({{""}});
    EXPECT_FALSE(doc.DoSave("", true));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(fs::is_empty(projects));
    // Without a document template there is no dialog and no save.
    app.SetDocTemplate(nullptr);
    // The cancelled dialog above is already in the record, so the count is compared with its
    // earlier value and not with zero.
    const size_t dialogs = win32::RecordedFileDialogs().size();
    EXPECT_FALSE(doc.DoSave("", true));
    EXPECT_EQ(win32::RecordedFileDialogs().size(), dialogs);
}

TEST_F(FrameDocumentTest, TemplateSaveStartsInTheTemplateFolderWithoutLock) {
    CQnWinApp app;
    app.SetDocTemplate(&kTemplate);
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    const std::string templates = home.Root() + "/sjablonen/";
    fs::create_directories(templates);
    info.m_strTemplateFolder = templates.c_str();
    // Template mode changes two things about the save: the dialog starts in the template folder
    // instead of the project folder, and the saved file gets no lock.
    info.SetTemplateMode(true);
    win32::ScriptFileDialogAnswers({{templates + "balk.tlw"}});
    EXPECT_TRUE(doc.DoSave("", true));
    EXPECT_EQ(LastDialog().initialFolder, templates);
    EXPECT_TRUE(app.FileLockName().IsEmpty());
    EXPECT_TRUE(fs::exists(templates + "balk.tlw"));
    EXPECT_STREQ(doc.GetPathName(), (templates + "balk.tlw").c_str());
}

// ---- document: path modes ---------------------------------------------------------------------

TEST_F(FrameDocumentTest, PathModes) {
    CQnWinApp app;
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    // The stored path depends on the mode. In template mode only the file name is kept and put
    // behind the template folder: C:\p\balk.tlw becomes T:\sjablonen\balk.tlw. With the word link
    // the linked file replaces whatever path was given, and in kdo mode a bare name stays bare.
    // Without a mode a bare name goes into the project folder, an empty path becomes Naamloos.tlw
    // there, and so does Default.tlw from the template folder.
    info.m_strTemplateFolder = "T:\\sjablonen\\";
    info.SetWordProjectFile("W:\\koppeling.tlw");
    struct Case {
        const char* mode;
        const char* path;
        std::string stored;
    };
    const Case cases[] = {
        {"template", "C:\\p\\balk.tlw", "T:\\sjablonen\\balk.tlw"},
        {"kdo", "kort.tlw", "kort.tlw"},
        {"word", "C:\\p\\balk.tlw", "W:\\koppeling.tlw"},
        {"", "T:\\sjablonen\\Default.tlw", projects + "Naamloos.tlw"},
        {"", "balk.tlw", projects + "balk.tlw"},
        {"", "", projects + "Naamloos.tlw"},
        {"", "C:\\p\\balk.tlw", "C:\\p\\balk.tlw"},
    };
    for (const Case& c : cases) {
        const std::string mode = c.mode;
        // All three modes are set in each round, so that a mode of the case before is switched off
        // again.
        info.SetTemplateMode(mode == "template");
        info.SetKdoMode(mode == "kdo");
        info.SetWordLink(mode == "word");
        doc.SetPathName(c.path, true);
        EXPECT_STREQ(doc.GetPathName(), c.stored.c_str()) << c.mode << " " << c.path;
    }
}

TEST_F(FrameDocumentTest, RestoredWorkingFileTakesItsHomeLocation) {
    CQnWinApp app;
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    // Writes the home location of the working file into the program file, where
    // RestoreTemporaryFile finds it. Only the path of the working file itself is replaced by it.
    QnWriteOriginalLocation(true, (projects + "hal.tlw").c_str(), program.c_str());
    const CString temp = info.GetTempFilePath(false);
    EXPECT_STREQ(doc.RestoreTemporaryFile(temp), (projects + "hal.tlw").c_str());
    EXPECT_STREQ(doc.RestoreTemporaryFile("C:\\p\\balk.tlw"), "C:\\p\\balk.tlw");  // not a working file
    // With an empty home location the working file falls back to Naamloos.tlw in the project
    // folder, this time in the remembered form with backslashes.
    QnWriteOriginalLocation(true, "", program.c_str());
    EXPECT_STREQ(doc.RestoreTemporaryFile(temp), (Win(projects) + "Naamloos.tlw").c_str());
}

TEST_F(FrameDocumentTest, ReportOfAFailedReadOrWrite) {
    TextDocument doc;
    CFileException full(CFileException::diskFull);
    ForceMessageBoxOnOff(1);
    // The third argument chooses the wording: true reports a failed save, false a failed read. The
    // exception is the same in both calls.
    doc.ReportSaveLoadException("D:\\vol.tlw", &full, true, 0);
    EXPECT_EQ(BoxCount("Het bestand D:\\vol.tlw kan niet worden opgeslagen."), 1);
    doc.ReportSaveLoadException("D:\\vol.tlw", &full, false, 0);
    EXPECT_EQ(BoxCount("Het bestand D:\\vol.tlw kan niet worden gelezen."), 1);
    // In a test run only the trace tells it; disk full is cause 13.
    info.SetTestAuto(true);
    KRLIB_SetQuarnTestAuto(1);
    DebugPrint_SetSwitch(1);
    win32::ClearDebugOutput();
    // Two boxes are already recorded by now, so silence means that this number stays the same.
    const size_t boxes = Boxes().size();
    doc.ReportSaveLoadException("D:\\vol.tlw", &full, true, 0);
    EXPECT_EQ(Boxes().size(), boxes);
    EXPECT_NE(win32::DebugOutput().find("CQnDocument::ReportSaveLoadException: Reporting file I/O exception on "
                                        "Save/Load on file D:\\vol.tlw, error=13\n"),
              std::string::npos);
    // The switch is global and would otherwise keep tracing in later tests.
    DebugPrint_SetSwitch(0);
}

// ---- main frame -------------------------------------------------------------------------------

TEST_F(FrameDocumentTest, FrameNeedsApplicationInformation) {
    CQnWinApp app;
    QnSetAppInfo(nullptr);
    // Without application information Create has to fail cleanly: it returns false and leaves no
    // window handle behind.
    Frame none;
    EXPECT_FALSE(none.Create(""));
    EXPECT_EQ(none.GetSafeHwnd(), nullptr);
    QnSetAppInfo(&info);
    Frame frame;
    ASSERT_TRUE(frame.Create(""));
    EXPECT_EQ(AfxGetMainWnd(), &frame);
    EXPECT_EQ(frame.m_dwCreateStyle & FWS_PREFIXTITLE, 0u);
    // Locals are destroyed in reverse order, so the frame goes before the application. Clearing
    // the pointer keeps the application from holding a frame that is gone; the other tests with a
    // local frame do the same.
    app.m_pMainWnd = nullptr;
}

TEST_F(FrameDocumentTest, PreferredSizeOnlyForAFrameWithoutFixedSize) {
    CQnWinApp app;
    struct Case {
        bool fixed;
        int width, height;
        LONG expectWidth, expectHeight;
    };
    // The frame is made 800 x 600. 400 x 300: 440 < 800, so it shrinks to 400 x 300; 750 x 560:
    // 825 and 616 are not below 800 and 600, so it keeps its size.
    const Case cases[] = {{true, 400, 300, 800, 600}, {false, 400, 300, 400, 300}, {false, 750, 560, 800, 600},
                          {false, 0, 300, 800, 600}};
    // The comparison adds a tenth to the preferred size, 400 x 1.1 = 440 and 750 x 1.1 = 825, so a
    // frame that is only slightly too large is left alone. A width of 0 means no preference, even
    // with a height given.
    for (const Case& c : cases) {
        Frame frame;
        frame.m_bFixedSize = c.fixed;
        frame.m_nPreferredWidth = c.width;
        frame.m_nPreferredHeight = c.height;
        ASSERT_TRUE(frame.Create(""));
        RECT r{};
        frame.GetWindowRect(&r);
        EXPECT_EQ(r.right - r.left, c.expectWidth) << c.fixed << " " << c.width;
        EXPECT_EQ(r.bottom - r.top, c.expectHeight) << c.fixed << " " << c.width;
        app.m_pMainWnd = nullptr;
    }
}

TEST_F(FrameDocumentTest, TitleAndCommandsFollowTheMode) {
    CQnWinApp app;
    Frame frame;
    ASSERT_TRUE(frame.Create(""));
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    // Setting the path also updates the current project path in the application information, and
    // setting the title reaches the frame without a call to the frame itself.
    doc.SetPathName("C:\\p\\balk.tlw", false);
    doc.SetTitle("balk.tlw");
    EXPECT_STREQ(frame.GetTitle(), "balk.tlw");
    EXPECT_STREQ(info.GetCurrentProjectPath(), "C:\\p\\balk.tlw");
    frame.UpdateTitle("");
    EXPECT_STREQ(frame.GetTitle(), "Naamloos");  // text 3
    info.SetWordLink(true);
    frame.UpdateTitle("C:\\p\\balk.tlw");
    EXPECT_STREQ(frame.GetTitle(), "Gekoppeld aan de tekstverwerker");  // text 2
    // With the word link on, the frame still handles these commands but disables them. A new
    // CQnCmdUI is used for each, so an earlier answer cannot carry over.
    for (UINT id : {57600u, 57604u, 57607u}) {
        CQnCmdUI ui;
        ui.id = id;
        EXPECT_TRUE(frame.OnUpdateCommand(ui));
        EXPECT_FALSE(ui.enabled) << id;
    }
    info.SetWordLink(false);
    CQnCmdUI save;
    save.id = 57604;
    frame.OnUpdateCommand(save);
    EXPECT_TRUE(save.enabled);
    // For a command it does not know the frame returns false, which leaves the command to others.
    CQnCmdUI other;
    other.id = 12345;
    EXPECT_FALSE(frame.OnUpdateCommand(other));
    // The output settings open modally and keep the values when cancelled.
    info.SetReportScale(100.0f);
    // Set from within the open dialog. Without it the test would also pass if the command did
    // nothing, as the scale would be unchanged then too.
    bool geopend = false;
    // The script must be ready before the command is sent, because SendMessage returns only after
    // the modal dialog has closed. The first action looks for control 34106, the second cancels
    // with Escape.
    win32::ScriptModalLoop({win32::DialogAction{win32::DialogAction::Call, 0, "", 0,
                                                [&](HWND dlg) { geopend = win32::FindDescendant(dlg, 34106) != nullptr; }},
                            win32::ActEscape()});
    frame.SendMessage(WM_COMMAND, 34099, 0);
    EXPECT_TRUE(geopend);
    EXPECT_EQ(info.GetReportScale(), 100.0f);
    // Help index through the general services' help.
    frame.SendMessage(WM_COMMAND, 57670, 0);
    ASSERT_EQ(krlib::RecordedHelpCalls().size(), 1u);
    EXPECT_EQ(krlib::RecordedHelpCalls()[0].id, 0u);
    EXPECT_EQ(krlib::RecordedHelpCalls()[0].command, 11u);
    app.m_pMainWnd = nullptr;
}

TEST_F(FrameDocumentTest, ModifiedMarkOfThePackageFamilies) {
    CQnWinApp app;
    Frame frame;
    ASSERT_TRUE(frame.Create(""));
    TextDocument doc;
    doc.SetModifiedFlag(true);
    EXPECT_STREQ(frame.GetStatusPaneText(34000), "*");
    doc.SetModifiedFlag(false);
    EXPECT_STREQ(frame.GetStatusPaneText(34000), "");
    // Family 3 does not use this pane for the mark. The "x" is put there first because an empty
    // pane could not show the difference between left alone and cleared.
    info.m_nProductFamily = 3;
    frame.SetStatusPaneText(34000, "x");
    doc.SetModifiedFlag(true);
    EXPECT_STREQ(frame.GetStatusPaneText(34000), "x");  // untouched
    EXPECT_TRUE(doc.IsModified());
    app.m_pMainWnd = nullptr;
}

TEST_F(FrameDocumentTest, ToolbarsAndPlacementAreSavedAndRestored) {
    CQnWinApp app;
    // Root and base say where the state is kept. They have to be set before the frame closes,
    // since WM_CLOSE writes the toolbars there and LoadState reads them back from the same place.
    app.SetRegistryRoot("Software\\Proef\\");
    app.SetRegistryBase("BCG\\nl-NL\\Current");
    {
        Frame frame;
        ASSERT_TRUE(frame.Create(""));
        frame.MoveWindow(10, 20, 800, 600);
        // The command with the toolbar's own id toggles it, and the check mark of that command
        // follows the visibility.
        frame.SendMessage(WM_COMMAND, AFX_IDW_TOOLBAR, 0);  // hides the first toolbar
        EXPECT_FALSE(frame.m_wndToolBar.IsVisible());
        CQnCmdUI ui;
        ui.id = AFX_IDW_TOOLBAR;
        frame.OnUpdateCommand(ui);
        EXPECT_FALSE(ui.checked);
        // Closing stores the placement first and then destroys the window. The right edge is 10 +
        // 800 = 810.
        frame.SendMessage(WM_CLOSE);
        EXPECT_EQ(info.m_placement.rcNormalPosition.left, 10);
        EXPECT_EQ(info.m_placement.rcNormalPosition.right, 810);
        EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
    }
    app.m_pMainWnd = nullptr;
    Frame again;
    ASSERT_TRUE(again.Create(""));
    // A new frame shows its toolbar, so the hidden state seen after LoadState can only come from
    // the stored one. The first frame's position returns as well: bottom = 20 + 600 = 620.
    EXPECT_TRUE(again.m_wndToolBar.IsVisible());
    ASSERT_TRUE(app.LoadState(nullptr, &again));
    EXPECT_FALSE(again.m_wndToolBar.IsVisible());
    EXPECT_TRUE(again.m_wndToolBar2.IsVisible());
    RECT r{};
    again.GetWindowRect(&r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.bottom, 620);
    // A minimised frame closes without touching the stored placement.
    again.MoveWindow(300, 300, 100, 100);
    again.ShowWindow(SW_MINIMIZE);
    again.SendMessage(WM_CLOSE);
    EXPECT_EQ(info.m_placement.rcNormalPosition.left, 10);
    app.m_pMainWnd = nullptr;
}

// StartUp takes a plain function that makes the frame. The frame is on the heap and the test
// reaches it through AfxGetMainWnd.
CQnMainFrame* MakeFrame() { return new Frame; }

TEST_F(FrameDocumentTest, FirstStartSavesTheDefaultLayoutThatResetRestores) {
    {
        CQnWinApp app;
        app.SetDocTemplate(&kTemplate);
        // There is no saved state yet in this home, so this counts as the first run: the frame
        // opens maximised and its untouched layout is saved as the default.
        ASSERT_TRUE(app.StartUp(128, MakeFrame));
        EXPECT_EQ(app.m_nFirstRun, 1);
        EXPECT_EQ(app.m_nShowCommand, SW_MAXIMIZE);
        EXPECT_STREQ(info.GetFileFilter(), "Tessel-projecten|*.tlw|");
        auto* frame = dynamic_cast<CQnMainFrame*>(AfxGetMainWnd());
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(IsZoomed(frame->GetSafeHwnd()));
        frame->SendMessage(WM_COMMAND, 31000, 0);  // hides the second toolbar
        EXPECT_FALSE(frame->m_wndToolBar2.IsVisible());
        frame->SendMessage(WM_COMMAND, 32936, 0);  // layout reset: the saved default
        EXPECT_TRUE(frame->m_wndToolBar2.IsVisible());
        // The default layout is stored under another base. After the reset the base has to be
        // "Current" again, or the close below would write the user's layout over the default.
        EXPECT_STREQ(app.CBCGPWorkspace::GetRegistryBase(), "BCG\\nl-NL\\Current");
        // Hidden once more, so that the state kept at closing differs from the default and the
        // next start can show which of the two it loaded.
        frame->SendMessage(WM_COMMAND, 31000, 0);
        frame->SendMessage(WM_CLOSE);  // keeps the state under "Current"
    }
    CQnWinApp next;
    ASSERT_TRUE(next.StartUp(128, MakeFrame));
    EXPECT_EQ(next.m_nFirstRun, 0);
    auto* frame = dynamic_cast<CQnMainFrame*>(AfxGetMainWnd());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->m_wndToolBar2.IsVisible());  // as the last run left it
}

TEST_F(FrameDocumentTest, PaneTabsSelectTheActiveItem) {
    CQnWinApp app;
    Frame frame;
    ASSERT_TRUE(frame.Create(""));
    CBCGPTabWnd tabs;
    ASSERT_TRUE(tabs.Create(&frame, RECT{0, 0, 100, 100}, 500));
    Item a, b, c, quiet;
    // An item with a clear window flag gets no notification, neither when it becomes active nor
    // when it is left.
    quiet.windowFlag = false;
    CGenPane one, two, value, plain, sameItem, silent;
    // The kind decides which field of the pane counts: 1 uses item, 2 uses the entry of tabItems
    // at activeTab, 3 passes value to the frame's hook, and 4 has only the pane itself to report.
    one.kind = 1, one.item = &a;
    two.kind = 2, two.tabItems = {&b, &c}, two.activeTab = 1;
    value.kind = 3, value.value = 7;
    plain.kind = 4;
    sameItem.kind = 1, sameItem.item = &c;
    silent.kind = 1, silent.item = &quiet;
    int id = 600;
    // The order of this list gives the tab numbers used below, 0 for one up to 5 for silent. The
    // panes also go into the frame's own array.
    for (CGenPane* p : {&one, &two, &value, &plain, &sameItem, &silent}) {
        ASSERT_TRUE(p->Create("", &tabs, static_cast<UINT>(id++)));
        tabs.AddTab(p, "");
        frame.m_arrPanes.Add(p);
    }
    // Tab 1 is the pane with two items and activeTab 1, so the second item, c, becomes active and
    // not b.
    tabs.SetActiveTab(1);
    EXPECT_EQ(frame.m_pActiveItem, &c);  // the item of the active tab
    tabs.SetActiveTab(4);                // the same item: no deactivation
    EXPECT_TRUE(c.notices.empty());
    tabs.SetActiveTab(0);
    EXPECT_EQ(c.notices, std::vector<int>{0});  // deactivated with a flag byte of 0
    EXPECT_EQ(frame.m_pActiveItem, &a);
    // Value and plain panes have no item. They call their hooks and leave the active item as it
    // was, so a stays active through both.
    tabs.SetActiveTab(2);
    tabs.SetActiveTab(3);
    EXPECT_EQ(frame.values, std::vector<int>{7});
    EXPECT_EQ(frame.plainPanes, std::vector<CGenPane*>{&plain});
    EXPECT_EQ(frame.m_pActiveItem, &a);
    tabs.SetActiveTab(5);
    tabs.SetActiveTab(0);
    EXPECT_TRUE(quiet.notices.empty());  // its window flag is clear
    EXPECT_FALSE(frame.AnyPaneModified());
    // c sits in a pane that is not showing, behind an inner tab, and must still be found.
    c.modified = true;
    EXPECT_TRUE(frame.AnyPaneModified());
    app.m_pMainWnd = nullptr;
}

// ---- open, template, About --------------------------------------------------------------------

TEST_F(FrameDocumentTest, OpeningATemplateKeepsTheProjectFolder) {
    CQnWinApp app;
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    const std::string templates = home.Root() + "/sjablonen/";
    fs::create_directories(templates);
    krtest::WriteTextFile(templates + "ligger.tlw", "sjabloon");
    info.m_strTemplateFolder = templates.c_str();
    // The template is chosen from the template folder, which must not become the project folder by
    // that choice.
    win32::ScriptFileDialogAnswers({{templates + "ligger.tlw"}});
    app.OpenTemplate();
    EXPECT_EQ(doc.text, "sjabloon");
    EXPECT_EQ(LastDialog().initialFolder, templates);
    EXPECT_FALSE(LastDialog().save);
    // Template mode is off after opening: the text comes from the template, but the document goes
    // on as a new, unnamed project, with Naamloos in its title instead of ligger.
    EXPECT_FALSE(info.IsTemplateMode());
    EXPECT_STREQ(doc.GetTitle(), (templates + "Naamloos.tlw").c_str());
    EXPECT_STREQ(info.GetProjectFolder(), Win(projects).c_str());
}

TEST_F(FrameDocumentTest, OpenDialogOpensTheChosenFile) {
    CQnWinApp app;
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    const std::string file = projects + "kolom.tlw";
    krtest::WriteTextFile(file, "kolom");
    win32::ScriptFileDialogAnswers({{file}});
    app.OnFileOpen();
    // No document template is set on this application, so the dialog falls back to all files.
    EXPECT_EQ(LastDialog().filter, (std::vector<std::string>{"*.*"}));  // no filter of its own
    // All bits of this mask must be set; others may be set as well.
    EXPECT_EQ(LastDialog().flags & 0x8180Cu, 0x8180Cu);
    EXPECT_EQ(doc.text, "kolom");
    EXPECT_STREQ(doc.GetPathName(), file.c_str());
}

TEST_F(FrameDocumentTest, AboutBoxRecord) {
    CQnWinApp app;
    info.m_nAbout1 = 11, info.m_nAbout2 = 12, info.m_nAbout3 = 13, info.m_nAbout4 = 14;
    info.m_strHelpFilePath = "C:\\help\\krcon.chm";
    info.m_strText[3] = "Versie 6";
    info.m_strUserFirm = "Bureau";
    app.OnAppAbout();
    ASSERT_EQ(krlib::RecordedAboutBoxes().size(), 1u);
    const auto& r = krlib::RecordedAboutBoxes()[0];
    // Pairs of an entry number and its expected value. The four m_nAbout numbers do not land in a
    // row: 11 and 12 go to entries 1 and 2, 13 to entry 4 and 14 to entry 17. Entries that are not
    // listed are not compared.
    const intptr_t numbers[][2] = {{0, 0}, {1, 11}, {2, 12}, {3, -1}, {4, 13}, {5, 1}, {8, 0},
                                   {10, 0}, {12, 0}, {13, 0}, {14, 0}, {16, 5}, {17, 14}};
    for (const auto& n : numbers) EXPECT_EQ(r.entry[n[0]], n[1]) << n[0];
    EXPECT_EQ(r.texts[0], "C:\\help\\krcon.chm");
    EXPECT_EQ(r.texts[1], std::string(KRLIB_GetProductName().GetString()));
    EXPECT_EQ(r.texts[2], "Versie 6");
    EXPECT_EQ(r.texts[3], "Bureau");
    // Without application information no About box is shown, so the record stays at one.
    QnSetAppInfo(nullptr);
    app.OnAppAbout();
    EXPECT_EQ(krlib::RecordedAboutBoxes().size(), 1u);
}

TEST_F(FrameDocumentTest, NewDocumentReleasesTheLock) {
    CQnWinApp app;
    TextDocument doc;
    app.SetCurrentDocument(&doc);
    const std::string file = projects + "balk.tlw";
    krtest::WriteTextFile(file, "x");
    ASSERT_EQ(app.OpenDocumentFile(file.c_str()), &doc);
    // Shows that the lock was really taken, otherwise its absence after OnNewDocument would prove
    // nothing.
    EXPECT_FALSE(app.FileLockName().IsEmpty());
    // The new document no longer belongs to balk.tlw, so the lock has to go or other instances
    // would still find that file in use. The path is emptied while the title gets the default
    // name.
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(app.FileLockName().IsEmpty());
    EXPECT_STREQ(doc.GetTitle(), "Naamloos.tlw");
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
}

// ---- report pages -----------------------------------------------------------------------------

TEST_F(FrameDocumentTest, PagePrefixReachesThePageHeading) {
    info.SetPagePrefix("Constructieberekening-A");
    EXPECT_STREQ(info.GetPagePrefix(), "Constructieberekeni");  // 19 characters and the end
    info.SetPagePrefix("K-");
    EXPECT_STREQ(info.GetPagePrefix(), "K-");
    // The numbering setting is global, so the old value is kept here and put back at the end.
    const int numbering = krg_GetPaginaNummeringInstelling();
    krg_SetPaginaNummeringInstelling(2);
    CKrgPagina page;
    krg_StartRapport(&page, "");
    // The percent sign must arrive in the report as it is; a text passed on as a format would lose
    // it or read arguments that are not there.
    PrintMetAttribuut(&page, "Ligger 50 % belast", "");
    PrintMetAttribuut(&page, "Vet", "vvv");
    const std::string file = home.Root() + "/rapport.txt";
    ASSERT_EQ(krg_SchrijfTekst(&page, file.c_str()), 1);
    const std::string text = krtest::ReadTextFile(file);
    EXPECT_NE(text.find("Blad K-1 van 1"), std::string::npos) << text;  // "Blad %s%d van %d"
    EXPECT_NE(text.find("Ligger 50 % belast"), std::string::npos) << text;
    // The attribute is set for its line only: around it the calls set and clear it.
    std::vector<int> kinds;
    // Keeps only lines and attribute changes, in order. The plain text gives a single Regel; the
    // bold one gives Attrib, Regel, Attrib.
    for (const auto& a : page.acties)
        if (a.soort == KrgPaginaActie::Attrib || a.soort == KrgPaginaActie::Regel) kinds.push_back(a.soort);
    EXPECT_EQ(kinds, (std::vector<int>{KrgPaginaActie::Regel, KrgPaginaActie::Attrib, KrgPaginaActie::Regel,
                                       KrgPaginaActie::Attrib}));
    // Starts as "?" because the expected mask is empty: only an item that was really found can
    // change it to that.
    std::string plainMask = "?", boldMask;
    for (const auto& item : page.Bladen().at(0).items) {
        if (item.tekst == "Ligger 50 % belast") plainMask = item.attrib;
        if (item.tekst == "Vet") boldMask = item.attrib;
    }
    EXPECT_EQ(plainMask, "");
    EXPECT_EQ(boldMask, "vvv");
    info.SetPagePrefix("");
    krg_SetPaginaNummeringInstelling(numbering);
}

}  // namespace
