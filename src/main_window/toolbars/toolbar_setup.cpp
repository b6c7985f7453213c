// The toolbars' stages of start-up: the name texts, the buttons of the main
// toolbar group by group, their keys, and the two reference-line toolbars.
#include <string>

#include "common/logs/error_message.h"
#include "main_window/toolbars/marvok_commands.h"

namespace marvok {

namespace {

constexpr const char* Place = "Marvok.Form_Initialize";

struct Name_Stage {
    const char* Text;
    int Group;  // a Button_Group, or one of the shared tables below
};
constexpr int Select_Target_Table = -1;

// Step 1, one stage per table, in this order.
constexpr Name_Stage Name_Stages[] = {
    {"初期化中(ﾌｧｲﾙに関する文字列の設定)", static_cast<int>(Button_Group::File)},
    {"初期化中(ﾓｰﾄﾞに関する文字列の設定)", static_cast<int>(Button_Group::Mode)},
    {"初期化中(ｸﾞﾗﾌ再描画に関する文字列の設定)", static_cast<int>(Button_Group::Display_Resize)},
    {"初期化中(縮小率に関する文字列の設定)", static_cast<int>(Button_Group::GridRate)},
    {"初期化中(加工領域に関する文字列の設定)", static_cast<int>(Button_Group::WorkSize)},
    {"初期化中(ｱﾝﾄﾞｩｰに関する文字列の設定)", static_cast<int>(Button_Group::Undo)},
    {"初期化中(編集選択に関する文字列の設定)", static_cast<int>(Button_Group::EditSelect)},
    {"初期化中(選択対象に関する文字列の設定)", Select_Target_Table},
    {"初期化中(編集種類に関する文字列の設定)", static_cast<int>(Button_Group::Edit)},
    {"初期化中(表示されている最後の加工を削除するに関する文字列の設定)", static_cast<int>(Button_Group::DeleteBack)},
    {"初期化中(加工原点の設定に関する文字列の設定)", static_cast<int>(Button_Group::Coordinates)},
    {"初期化中(加工種類に関する文字列の設定)", static_cast<int>(Button_Group::Operation)},
    {"初期化中(ﾄﾚｰｽに関する文字列の設定)", static_cast<int>(Button_Group::Trace)},
};

// Step 2: the visual groups of the main toolbar, each ended by a separator
// (the last by none).
constexpr const char* Visual_Groups[] = {
    "ﾌｧｲﾙ", "ﾓｰﾄﾞ", "ｸﾞﾗﾌ再描画", "拡大･縮小", "加工領域の縮小･拡大", "ｱﾝﾄﾞｩ･ﾘﾄﾞｩｰ", "選択", "編集",
    "最後の加工を削除", "加工原点", "加工", "ｺｰﾄﾞ直接入力/ﾘﾌｧﾚﾝｽ入力", "ﾄﾚｰｽ"};

}  // namespace

void Marvok_Commands::Set_Up_Toolbars(const std::function<void(const std::string&, const std::string&)>& splash) {
    // Step 1: the name texts.
    for (const Name_Stage& stage : Name_Stages) {
        splash(stage.Text, "step 1");
        if (stage.Group == Select_Target_Table) {
            for (std::size_t i = 0; i < names_.SelectTarget_Name.size(); ++i)
                names_.SelectTarget_Name[i] = SelectTarget_Names[i];
            continue;
        }
        const Button_Group group = static_cast<Button_Group>(stage.Group);
        const std::vector<std::string> texts = Group_Button_Names(group);
        switch (group) {
        case Button_Group::Edit:
            for (std::size_t i = 0; i < names_.Edit_Operation_Name.size(); ++i) names_.Edit_Operation_Name[i] = texts[i];
            break;
        case Button_Group::DeleteBack: names_.DeleteBack_Name = texts[0]; break;
        case Button_Group::Coordinates: names_.Origin_Set_Name = texts[0]; break;
        case Button_Group::Operation:
            for (std::size_t i = 0; i < names_.Operation_Name.size(); ++i) names_.Operation_Name[i] = texts[i];
            break;
        default: names_.ToolBar_Button_Name[static_cast<std::size_t>(group)] = texts; break;
        }
    }

    // Step 2: the main toolbar, one stage per visual group; the first
    // begins with the image list, and each button and separator counts.
    std::size_t stage = 0;
    splash(std::string("初期化中(ﾂｰﾙﾊﾞｰﾎﾞﾀﾝ[") + Visual_Groups[0] + "]の初期設定)", "step 0");
    splash("", "step 1");
    for (const Toolbar_Button& b : MarvokToolbar_Catalogue()) {
        splash("", "step 1");
        if (b.Style == Button_Style::Separator && ++stage < std::size(Visual_Groups))
            splash(std::string("初期化中(ﾂｰﾙﾊﾞｰﾎﾞﾀﾝ[") + Visual_Groups[stage] + "]の初期設定)", "step 0");
    }
    // Step 3.
    if (d_.Debug_Mode_Flag) Debug_Message(d_, s_, Place, "ﾂｰﾙﾊﾞｰﾎﾞﾀﾝの初期設定(ﾂｰﾙ･ﾎﾞﾀﾝの追加) - 完了");

    // Step 4: the key arrays, from the buttons themselves.
    splash("初期化中(ﾂｰﾙﾊﾞｰﾎﾞﾀﾝのKeyの設定)", "");
    for (auto& keys : names_.ToolBar_Button_Key) keys.clear();
    for (const Toolbar_Button& b : MarvokToolbar_Catalogue()) {
        if (b.Style == Button_Style::Separator) continue;
        auto& keys = names_.ToolBar_Button_Key[static_cast<std::size_t>(b.Group)];
        if (keys.size() <= static_cast<std::size_t>(b.Index)) keys.resize(static_cast<std::size_t>(b.Index) + 1);
        keys[static_cast<std::size_t>(b.Index)] = b.Key;
    }
    // Step 5.
    if (d_.Debug_Mode_Flag) Debug_Message(d_, s_, Place, "ﾂｰﾙﾊﾞｰﾎﾞﾀﾝのKeyの名前の設定 - 完了");

    // Step 6: the reference-line names.
    splash("初期化中(数値入力の基準線に関する文字列の設定)", "step 1");
    for (std::size_t i = 0; i < names_.BasicLine_Operation_Name.size(); ++i)
        names_.BasicLine_Operation_Name[i] = BasicLine_Operation_Names[i];

    // Step 7: the two reference-line toolbars.
    splash("初期化中(ﾂｰﾙﾊﾞｰﾎﾞﾀﾝ[数値入力の基準線]の初期設定)", "step 0");
    for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
        splash("", "step 1");
        auto& keys = axis == Reference_Axis::X ? names_.BasicLineX_Operation_Name : names_.BasicLineY_Operation_Name;
        for (const Toolbar_Button& b : BasicLineToolbar_Catalogue(axis)) {
            splash("", "step 1");
            if (b.Style != Button_Style::Separator) keys[static_cast<std::size_t>(b.Index)] = b.Key;
        }
    }
    // Step 8.
    if (d_.Debug_Mode_Flag)
        Debug_Message(d_, s_, Place, "数値入力の基準線のﾂｰﾙﾊﾞｰﾎﾞﾀﾝの初期設定(ﾂｰﾙ･ﾎﾞﾀﾝの追加) - 完了");
}

}  // namespace marvok
