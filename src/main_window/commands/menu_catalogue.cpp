/*
 * Builds the table of the main window's menus once and answers lookups in it by key.
 * Build_Catalogue appends the entries section by section through a small helper for each kind of
 * entry; the position in the vector is the order shown, and a menu is appended before the items
 * that name it as their parent. Menu_Catalogue keeps the result constant, so the table holds start
 * states and not the marks set later. Find_Menu_Entry scans it, Menu_Item_Key turns an enumerator
 * into a key, and Menu_Array_Key makes the numbered keys. Plain strings tie these parts together,
 * so a key renamed in the table must be renamed in Menu_Item_Key as well.
 */
#include "main_window/commands/menu_catalogue.h"

#include <initializer_list>
#include <utility>

namespace marvok {

namespace {

using Kind = Menu_Entry_Kind;

// Without a parent the entry stands in the menu bar itself; a submenu passes the key of the menu
// it opens from.
Menu_Entry Menu(const char* key, const char* caption, const char* parent = "") {
    return {key, caption, parent, Kind::Menu};
}
Menu_Entry Item(const char* key, const char* caption, const char* parent) { return {key, caption, parent, Kind::Item}; }
// The values fill Menu_Entry in the order of its fields: kind, then Checkable (true), then
// Checked. Enabled is not given and keeps its default of true. A field inserted in the middle of
// the struct would shift these values without a compile error if the types still convert.
Menu_Entry Check(const char* key, const char* caption, const char* parent, bool checked = false) {
    Menu_Entry e{key, caption, parent, Kind::Item, true, checked};
    return e;
}
// A separator has no caption but still needs a key of its own, so that it can be found like any
// other entry.
Menu_Entry Line(const char* key, const char* parent) { return {key, "", parent, Kind::Separator}; }

// The items of an array whose checks and enabled states a toolbar group's
// mask sets together with its buttons.
void Mask_Items(std::vector<Menu_Entry>& t, const char* array_key, const char* parent,
                std::initializer_list<const char*> captions) {
    // The index counts the captions from 0, so the order of the list decides the keys: the two
    // captions of "mnu_Undo_C_Item" become "mnu_Undo_C_Item(0)" and "mnu_Undo_C_Item(1)". The
    // commands receive the same index, so a caption inserted in the middle would give each later
    // one another command.
    int i = 0;
    for (const char* caption : captions) {
        Menu_Entry e = Check("", caption, parent);
        // The key was left empty above because it depends on the counter, which moves on here once
        // per caption.
        e.Key = Menu_Array_Key(array_key, i++);
        t.push_back(e);
    }
}

// The items of an array that open a dialog each.
void Plain_Items(std::vector<Menu_Entry>& t, const char* array_key, const char* parent,
                 std::initializer_list<const char*> captions) {
    // Numbered from 0 in the same way as Mask_Items; these entries differ only in not being
    // checkable.
    int i = 0;
    for (const char* caption : captions) {
        Menu_Entry e = Item("", caption, parent);
        e.Key = Menu_Array_Key(array_key, i++);
        t.push_back(e);
    }
}

// Nothing here checks that a parent exists or that a key is used once. Both rest on the order and
// the spelling of the lines below.
std::vector<Menu_Entry> Build_Catalogue() {
    std::vector<Menu_Entry> t;
    // ---- The menu bar, left to right ------------------------------------------------
    for (const Menu_Entry& e : {Menu("mnu_Files", "ﾌｧｲﾙ(&F)"), Menu("mnu_Mode", "モード(&M)"),
                                Menu("mnu_Display", "表示(&V)"), Menu("mnu_Grid", "縮小率(&G)"),
                                Menu("mnu_WorkSize", "加工領域(&W)"), Menu("mnu_Edit", "編集(&E)"),
                                Menu("mnu_Process", "加工(&P)"), Menu("mnu_Option", "設定(&O)"),
                                Menu("mnu_Trace", "ﾄﾚｰｽ(&R)"), Menu("mnu_Tools", "ﾂｰﾙ(&T)"),
                                Menu("mnu_Help", "ﾍﾙﾌﾟ(&H)")}) {
        // The elements of an initializer list are const, so each entry is copied into the vector.
        t.push_back(e);
    }

    // ---- File: the job's file, and the two ends of the program -----------------------
    Mask_Items(t, "mnu_File_C_Item", "mnu_Files", {"新規作成(&N)", "開く(&O)...", "上書き保存(&S)", "名前を付けて保存(&A)..."});
    t.push_back(Line("mnu_File_dividedline1_Item", "mnu_Files"));
    // Checked while the settings are not to be recorded at the end.
    t.push_back(Check("mnu_File_End_RegNoSave_Item", "設定をﾚｼﾞｽﾄﾘに記録せず終了(&W)", "mnu_Files"));
    t.push_back(Item("mnu_File_End_Item", "終了(&X)", "mnu_Files"));

    // ---- Mode: the window starts in the data design mode ---------------------------------
    {
        // The mode the window starts in is marked and disabled together, so it cannot be chosen
        // again while it is in force. The helper has no argument for the enabled state, hence the
        // separate variable.
        Menu_Entry design = Check("mnu_Mode_Design", "ﾃﾞｰﾀ設計(&S)", "mnu_Mode", true);
        design.Enabled = false;
        t.push_back(design);
    }
    t.push_back(Check("mnu_Mode_Draft", "図面表示(&D)", "mnu_Mode"));

    // ---- Display: the bars and the palettes -------------------------------------------
    t.push_back(Check("mnu_Display_Toolbar_Item", "ﾂｰﾙﾊﾞｰ(&T)", "mnu_Display", true));
    t.push_back(Check("mnu_Display_Statusbar_Item", "ｽﾃｰﾀｽﾊﾞｰ(&S)", "mnu_Display", true));
    t.push_back(Line("mnu_Display_dividedline1_Item", "mnu_Display"));
    t.push_back(Check("mnu_Display_Numerical_input_Item", "数値入力(&N)", "mnu_Display", true));
    t.push_back(Check("mnu_Display_Operation_option_Item", "加工ｵﾌﾟｼｮﾝ(&P)", "mnu_Display", true));
    // This entry and the next start without a mark, unlike the four bars and palettes above them.
    t.push_back(Check("mnu_Display_Coordinates_Item", "座標(&C)", "mnu_Display"));
    t.push_back(Check("mnu_Display_Operation_arrangements_Item", "操作手順(&O)", "mnu_Display"));
    t.push_back(Line("mnu_Display_dividedline2_Item", "mnu_Display"));
    t.push_back(Item("mnu_Display_Resize_Item", "ｸﾞﾗﾌ再描画(&R)", "mnu_Display"));

    // ---- Work size: shrink and enlarge, and its dialog ---------------------------------------
    for (int i = 0; i < 2; ++i) {
        // Index 0 shrinks and index 1 enlarges. These are plain items because they act once and
        // have no state to mark.
        Menu_Entry e = Item("", i == 0 ? "加工領域の縮小(&D)" : "加工領域の拡大(&U)", "mnu_WorkSize");
        e.Key = Menu_Array_Key("mnu_WorkSize_UpDown_C_Item", i);
        t.push_back(e);
    }
    t.push_back(Line("mnu_WorkSize_dividedline1_Item", "mnu_WorkSize"));
    t.push_back(Item("mnu_WorkSize_Setting_Item", "加工領域の設定(&S)", "mnu_WorkSize"));

    // ---- Edit: undo, the selection, the edit kinds, deleting the last step ----------------
    Mask_Items(t, "mnu_Undo_C_Item", "mnu_Edit", {"元に戻す(&U)", "やり直し(&R)"});
    t.push_back(Line("mnu_Edit_dividedline1_Item", "mnu_Edit"));
    Mask_Items(t, "mnu_Edit_Select_C_Item", "mnu_Edit",
               {"選択ﾃﾞｰﾀを戻す(&B)", "選択表示をｸﾘｱする(&C)", "選択ﾃﾞｰﾀを進める(&A)"});
    t.push_back(Line("mnu_Edit_dividedline2_Item", "mnu_Edit"));
    Mask_Items(t, "mnu_Edit_C_Item", "mnu_Edit", {"削除(&D)", "移動(&M)", "変形/確認(&Y)", "挿入(&I)", "ﾌｧｲﾙの挿入(&F)"});
    t.push_back(Line("mnu_Edit_dividedline3_Item", "mnu_Edit"));
    Mask_Items(t, "mnu_DeleteBack_C_Item", "mnu_Edit", {"表示されている最後の加工を削除する(&S)"});

    // ---- Scale: its commands find the items here --------------------------------
    const char* const grid_rates[] = {"×(1/1)", "×(1/2)", "×(1/4)", "×(1/8)"};
    for (int i = 0; i < 4; ++i) {
        // Only index 0, the full scale, starts marked. The four keys run from "(0)" to "(3)" and
        // are the ones Menu_Item_Key returns for GridRate_0 to GridRate_3.
        Menu_Entry e = Check("", grid_rates[i], "mnu_Grid", i == 0);
        e.Key = Menu_Array_Key("mnu_GridRate_C_Item", i);
        t.push_back(e);
    }

    // ---- Process: the material ----------------------------------------------------------
    t.push_back(Check("mnu_Process_Metal_Item", "金属加工(&M)", "mnu_Process", true));
    // Metal and plastic exclude each other: metal starts marked, so this one must not be.
    // Choose_Material later sets both marks together.
    t.push_back(Check("mnu_Process_Plastic_Item", "ﾌﾟﾗｽﾁｯｸ加工(&P)", "mnu_Process"));
    t.push_back(Line("mnu_Process_dividedline1_Item", "mnu_Process"));
    // Nine captions give the indexes 0 to 8. The click command uses the same number as a toolbar
    // bit, as a place in the name and shortcut tables and as the list index of the numerical
    // input, so this order must match all of them.
    Mask_Items(t, "mnu_Process_Operation_C_Item", "mnu_Process",
               {"直線移動(&N)", "直線加工(&L)", "円加工(&C)", "円弧(反時計回り)加工(&R)", "円弧(時計回り)加工(&F)",
                "長穴加工(&E)", "円切削加工(&T)", "ｺｰﾄﾞ直接入力(&G)", "ﾘﾌｧﾚﾝｽ入力(&T)"});
    t.push_back(Line("mnu_Process_dividedline2_Item", "mnu_Process"));
    // An array with a single item: its key still carries "(0)", and its command rejects any other
    // index.
    Mask_Items(t, "mnu_Coordinates_C_Item", "mnu_Process", {"加工原点の設定(&O)"});

    // ---- Trace: stepping through the drawn steps -----------------------------------------------
    Mask_Items(t, "mnu_Trace_C_Item", "mnu_Trace",
               {"描画ﾃﾞｰﾀの先頭に戻る(&S)", "描画ﾃﾞｰﾀを1つ戻す(&B)", "停止(&P)", "描画ﾃﾞｰﾀを1つ進める(&A)",
                "ﾄﾚｰｽ(&T)", "描画ﾃﾞｰﾀの最後に進める(&E)"});

    // ---- Option: the settings dialogs, edit confirmation, reference lines, sound -------------
    {
        // The NC items' indexes are the dialog's tabs: the M codes start at tab 6.
        const std::pair<int, const char*> nc_items[] = {{0, "加工開始･終了設定(&N)..."},
                                                        {1, "ﾋﾞｰﾑON･OFF設定(&P)..."},
                                                        {2, "ｼｰｹﾝｽ番号/特定ｺｰﾄﾞ設定(&Q)..."},
                                                        {3, "Gｺｰﾄﾞ設定(&G)..."},
                                                        {6, "Mｺｰﾄﾞ設定(&O)..."}};
        // The index comes from the pair and is not counted, because the tabs have a gap. The fifth
        // item gets "mnu_Option_NCDetailsSet_C_Item(6)"; no entry exists for (4) or (5), and
        // Find_Menu_Entry returns nullptr for them.
        for (const auto& [index, caption] : nc_items) {
            Menu_Entry e = Item("", caption, "mnu_Option");
            e.Key = Menu_Array_Key("mnu_Option_NCDetailsSet_C_Item", index);
            t.push_back(e);
        }
    }
    t.push_back(Line("mnu_Option_dividedline1_Item", "mnu_Option"));
    Plain_Items(t, "mnu_Option_EditDetailsSet_C_Item", "mnu_Option",
                {"編集(削除)詳細設定(&D)...", "編集(移動)詳細設定(&M)...", "編集(変形)詳細設定(&Y)...",
                 "編集(挿入)･入力詳細設定(&I)...", "編集(ﾌｧｲﾙの挿入)詳細設定(&F)..."});
    t.push_back(Line("mnu_Option_dividedline2_Item", "mnu_Option"));
    t.push_back(Check("mnu_Option_Make_sure_Display_Item", "編集確認ﾒｯｾｰｼﾞを表示する(&E)", "mnu_Option", true));
    t.push_back(Line("mnu_Option_dividedline3_Item", "mnu_Option"));
    // A submenu inside the option menu. Its own key is the parent of the three items that follow,
    // so it has to stand before them.
    t.push_back(Menu("mnu_Option_DisplayBasicLine_Item", "中心線/補助線の表示(&B)", "mnu_Option"));
    const char* const display_basic_line[] = {"全ての中心線/補助線を表示しない(&N)",
                                              "選択された中心線/補助線のみ表示する(&S)",
                                              "全ての中心線/補助線を表示する(&A)"};
    for (int i = 0; i < 3; ++i) {
        // One of the three is marked at the start: index 2, which shows all the lines.
        Menu_Entry e = Check("", display_basic_line[i], "mnu_Option_DisplayBasicLine_Item", i == 2);
        e.Key = Menu_Array_Key("mnu_Option_DisplayBasicLine_C_Item", i);
        t.push_back(e);
    }
    t.push_back(Line("mnu_Option_dividedline4_Item", "mnu_Option"));
    Plain_Items(t, "mnu_Option_DetailsSet_C_Item", "mnu_Option",
                {"表示詳細設定(&L)...", "描画(ｸﾞﾗﾌ)色詳細設定(&C)...", "ﾄﾚｰｽ詳細設定(&T)...",
                 "ｼｮｰﾄｶｯﾄｷｰ詳細設定(&K)..."});
    t.push_back(Line("mnu_Option_dividedline5_Item", "mnu_Option"));
    // The mark is only the start value here. The command flips SoundOn of the main window and then
    // sets the mark from it.
    t.push_back(Check("mnu_Option_Sound_Item", "操作の結果を音で知らせる(&A)", "mnu_Option", true));
    t.push_back(Item("mnu_Option_SoundFile_Item", "ｻｳﾝﾄﾞの指定(&W)...", "mnu_Option"));
    t.push_back(Line("mnu_Option_dividedline6_Item", "mnu_Option"));
    t.push_back(Item("mnu_Option_MarvokSetting_Item", "基本動作設定(&S)...", "mnu_Option"));
    t.push_back(Line("mnu_Option_dividedline7_Item", "mnu_Option"));
    t.push_back(Item("mnu_Option_ReturnAllSetting_to_Default_Item", "全ての設定を既定値に戻す(&U)", "mnu_Option"));

    // ---- Tools: the job's viewers and file, the logs --------------------------------------
    t.push_back(Menu("mnu_Tools_LaserData_Item", "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ(&D)", "mnu_Tools"));
    t.push_back(Check("mnu_Tools_DisplayNCData_Item", "編集中のﾚｰｻﾞｰ加工機用ﾃﾞｰﾀのNCﾃﾞｰﾀを表示する(&N)...",
                      "mnu_Tools_LaserData_Item"));
    t.push_back(Item("mnu_Tools_DisplayLaserData_Item", "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙを表示する(&D)...",
                     "mnu_Tools_LaserData_Item"));
    t.push_back(Check("mnu_Tools_DebugLaserData_Item", "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀのﾃﾞﾊﾞｯｸﾞ画面を表示する(&G)",
                      "mnu_Tools_LaserData_Item"));
    t.push_back(Line("mnu_Tools_dividedline1_Item", "mnu_Tools"));
    // The two backup items name this submenu as parent and not the tools menu, which puts them one
    // level deeper.
    t.push_back(Menu("mnu_Tools_BackUp_Item", "ﾊﾞｯｸｱｯﾌﾟ(&B)", "mnu_Tools"));
    t.push_back(Item("mnu_Tools_BackUp_Setting_Item", "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの設定(&B)...", "mnu_Tools_BackUp_Item"));
    t.push_back(Item("mnu_Tools_BackUp_Read_Item", "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込む(&R)", "mnu_Tools_BackUp_Item"));
    t.push_back(Line("mnu_Tools_dividedline2_Item", "mnu_Tools"));
    t.push_back(Menu("mnu_Tools_LogFile_Item", "ﾛｸﾞﾌｧｲﾙ(&L)", "mnu_Tools"));
    t.push_back(Check("mnu_Tools_WriteLogFile_Item", "ﾛｸﾞﾌｧｲﾙに記録を行う(&L)", "mnu_Tools_LogFile_Item"));
    t.push_back(Item("mnu_Tools_DisplayLogFile_Item", "ﾛｸﾞﾌｧｲﾙを表示する(&D)", "mnu_Tools_LogFile_Item"));
    t.push_back(Item("mnu_Tools_ClearLogFile_Item", "ﾛｸﾞﾌｧｲﾙをｸﾘｱする(&C)", "mnu_Tools_LogFile_Item"));
    t.push_back(Check("mnu_Tools_WriteManagementLogFile_Item", "実行管理ﾛｸﾞﾌｧｲﾙに記録を行う(&M)",
                      "mnu_Tools_LogFile_Item"));

    // ---- Help: the help pages and the about window ---------------------------------------
    t.push_back(Item("mnu_Help_Item", "ﾍﾙﾌﾟ(&H)", "mnu_Help"));
    t.push_back(Item("mnu_HelpOnHelp_Item", "ﾍﾙﾌﾟの使い方", "mnu_Help"));
    t.push_back(Line("mnu_Help_dividedline_Item", "mnu_Help"));
    t.push_back(Item("mnu_Help_Version_Item", "ﾊﾞｰｼﾞｮﾝ情報(&A)", "mnu_Help"));
    return t;
}

}  // namespace

// The table is built on the first call, and the language guarantees that this happens once even if
// threads call together. It is never changed afterwards, so the reference stays valid until the
// program ends.
const std::vector<Menu_Entry>& Menu_Catalogue() {
    static const std::vector<Menu_Entry> table = Build_Catalogue();
    return table;
}

// Compares the whole key, case included, from the front of the table; if a key stood there twice,
// the first entry would win. The pointer leads into the constant table, so the caller neither
// frees it nor loses it to a later change.
const Menu_Entry* Find_Menu_Entry(std::string_view key) {
    for (const Menu_Entry& e : Menu_Catalogue()) {
        if (e.Key == key) return &e;
    }
    return nullptr;
}

// The strings repeat the keys of Build_Catalogue by hand, array elements included:
// Edit_Select_Next is the third selection item and so ends in "(2)". There is no default case,
// which lets a compiler warn about an enumerator that has none; such a value leaves the switch and
// gets the return below it.
const char* Menu_Item_Key(Menu_Item item) {
    switch (item) {
    case Menu_Item::Option_Make_sure_Display: return "mnu_Option_Make_sure_Display_Item";
    case Menu_Item::DeleteBack_0: return "mnu_DeleteBack_C_Item(0)";
    case Menu_Item::Edit_Select_Next: return "mnu_Edit_Select_C_Item(2)";
    case Menu_Item::Process_Metal: return "mnu_Process_Metal_Item";
    case Menu_Item::Tools_DisplayNCData: return "mnu_Tools_DisplayNCData_Item";
    case Menu_Item::Tools_DebugLaserData: return "mnu_Tools_DebugLaserData_Item";
    case Menu_Item::Display_Numerical_input: return "mnu_Display_Numerical_input_Item";
    case Menu_Item::Display_Operation_option: return "mnu_Display_Operation_option_Item";
    case Menu_Item::Display_Toolbar: return "mnu_Display_Toolbar_Item";
    case Menu_Item::Display_Statusbar: return "mnu_Display_Statusbar_Item";
    case Menu_Item::Display_Coordinates: return "mnu_Display_Coordinates_Item";
    case Menu_Item::Display_Operation_arrangements: return "mnu_Display_Operation_arrangements_Item";
    case Menu_Item::Process_Plastic: return "mnu_Process_Plastic_Item";
    case Menu_Item::Option_Sound: return "mnu_Option_Sound_Item";
    case Menu_Item::Tools_WriteLogFile: return "mnu_Tools_WriteLogFile_Item";
    case Menu_Item::Tools_WriteManagementLogFile: return "mnu_Tools_WriteManagementLogFile_Item";
    case Menu_Item::File_End_RegNoSave: return "mnu_File_End_RegNoSave_Item";
    case Menu_Item::GridRate_0: return "mnu_GridRate_C_Item(0)";
    case Menu_Item::GridRate_1: return "mnu_GridRate_C_Item(1)";
    case Menu_Item::GridRate_2: return "mnu_GridRate_C_Item(2)";
    case Menu_Item::GridRate_3: return "mnu_GridRate_C_Item(3)";
    case Menu_Item::WorkSize_UpDown_0: return "mnu_WorkSize_UpDown_C_Item(0)";
    case Menu_Item::WorkSize_UpDown_1: return "mnu_WorkSize_UpDown_C_Item(1)";
    }
    return "";
}

// The view is turned into a string first because the joining needs one. The index is not checked:
// -1 would give a key ending in "(-1)", which no entry has.
std::string Menu_Array_Key(std::string_view array_key, int index) {
    return std::string(array_key) + "(" + std::to_string(index) + ")";
}

}  // namespace marvok
