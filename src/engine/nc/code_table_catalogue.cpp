#include "engine/nc/code_table_catalogue.h"

#include <cstring>

namespace marvok {

const std::array<Code_Table_Entry, Default_GCord_Table_Last_Index + 1> Default_GCord_Table{{
    {"G00", "位置決め(早送り)", "G00_Index"},
    {"G01", "直線補間", "G01_Index"},
    {"G02", "円弧補間CW", "G02_Index"},
    {"G03", "円弧補間CCW", "G03_Index"},
    {"G04", "ﾄﾞｳｪﾙ(待時間) (*)", nullptr},
    {"G05", "SIN補間 (*)", nullptr},
    {"G09", "自動減速", "G09_Index"},
    {"G10", "ﾌﾟﾛｸﾞﾗﾑ工具補正入力(補正量設定) (*)", nullptr},
    {"G11", "ﾌﾟﾛｸﾞﾗﾑ工具補正入力(補正量転送) (*)", nullptr},
    {"G12", "円切削CW", "G12_Index"},
    {"G13", "円切削CCW", "G13_Index"},
    {"G14", "座標読取機能 (*)", nullptr},
    {"G15", "ﾌﾟﾘﾝﾄ出力機能 (*)", nullptr},
    {"G17", "XY平面選択 (*)", nullptr},
    {"G18", "ZX平面選択 (*)", nullptr},
    {"G19", "YZ平面選択 (*)", nullptr},
    {"G22", "ｻﾌﾞﾌﾟﾛｸﾞﾗﾑ呼出し/図形回転/ﾕｰｻﾞﾏｸﾛ (*)", "G22_Index"},
    {"G23", "ｻﾌﾞﾌﾟﾛｸﾞﾗﾑ復帰　/図形回転/ﾕｰｻﾞﾏｸﾛ (*)", nullptr},
    {"G27", "原点照合 (*)", nullptr},
    {"G28", "自動原点復帰(ﾒﾓﾘ式原点復帰) (*)", nullptr},
    {"G29", "自動原点復帰(ﾒﾓﾘ式開始位置復帰) (*)", nullptr},
    {"G30", "自動原点復帰(ﾒﾓﾘ式第2原点復帰) (*)", nullptr},
    {"G31", "ｽｷｯﾌﾟ機能 (*)", nullptr},
    {"G40", "工具径補正ｷｬﾝｾﾙ", "G40_Index"},
    {"G41", "工具径補正(左)", "G41_Index"},
    {"G42", "工具径補正(右)", "G42_Index"},
    {"G45", "工具位置補正(伸長) (*)", nullptr},
    {"G46", "工具位置補正(縮小) (*)", nullptr},
    {"G47", "工具位置補正(2倍伸長) (*)", nullptr},
    {"G48", "工具位置補正(2倍縮小) (*)", nullptr},
    {"G50", "ｽｹｰﾘﾝｸﾞｵﾌ (*)", nullptr},
    {"G51", "ｽｹｰﾘﾝｸﾞｵﾝ (*)", nullptr},
    {"G52", "ﾛｰｶﾙ座標系 (*)", nullptr},
    {"G53", "ﾜｰｸ座標系ｵﾌｾｯﾄ(基本機械座標系選択)(*)", nullptr},
    {"G54", "ﾜｰｸ座標系ｵﾌｾｯﾄ(ﾜｰｸ座標系1選択) (*)", nullptr},
    {"G55", "ﾜｰｸ座標系ｵﾌｾｯﾄ(ﾜｰｸ座標系2選択) (*)", nullptr},
    {"G56", "ﾜｰｸ座標系ｵﾌｾｯﾄ(ﾜｰｸ座標系3選択) (*)", nullptr},
    {"G57", "ﾜｰｸ座標系ｵﾌｾｯﾄ(ﾜｰｸ座標系4選択) (*)", nullptr},
    {"G58", "ﾜｰｸ座標系ｵﾌｾｯﾄ(ﾜｰｸ座標系5選択) (*)", nullptr},
    {"G59", "ﾜｰｸ座標系ｵﾌｾｯﾄ(ﾜｰｸ座標系6選択) (*)", nullptr},
    {"G60", "自動原点復帰I(ﾄﾞｸﾞ式) (*)", nullptr},
    {"G62", "G指令ﾐﾗｰｲﾒｰｼﾞ (*)", nullptr},
    {"G69", "ｴﾗｰﾁｪｯｸ解除 (*)", nullptr},
    {"G70", "ｲﾝﾁ指令 (*)", nullptr},
    {"G71", "ﾒﾄﾘｯｸ", nullptr},
    {"G90", "絶対値指令 (+)", "G90_Index"},
    {"G91", "増分値指令 (+)", "G91_Index"},
    {"G92", "座標系設定 (+)", "G92_Index"},
    // The defaults keep the table's own order here: the branch macros
    // come before the arithmetic ones.
    {"G200", "ﾕｰｻﾞﾏｸﾛ(無条件分岐) (*)", nullptr},
    {"G201", "ﾕｰｻﾞﾏｸﾛ(零条件分岐) (*)", nullptr},
    {"G202", "ﾕｰｻﾞﾏｸﾛ(負条件分岐) (*)", nullptr},
    {"G101", "ﾕｰｻﾞﾏｸﾛ(等しい) (*)", nullptr},
    {"G102", "ﾕｰｻﾞﾏｸﾛ(加算) (*)", nullptr},
    {"G103", "ﾕｰｻﾞﾏｸﾛ(減算) (*)", nullptr},
    {"G104", "ﾕｰｻﾞﾏｸﾛ(乗算) (*)", nullptr},
    {"G105", "ﾕｰｻﾞﾏｸﾛ(除算) (*)", nullptr},
    {"G106", "ﾕｰｻﾞﾏｸﾛ(√(b^2+c^2)) (*)", nullptr},
    {"G107", "ﾕｰｻﾞﾏｸﾛ(sinθ) (*)", nullptr},
    {"G108", "ﾕｰｻﾞﾏｸﾛ(cosθ) (*)", nullptr},
    {"G109", "ﾕｰｻﾞﾏｸﾛ(tan^-1Y/X) (*)", nullptr},
    {"G110", "ﾕｰｻﾞﾏｸﾛ(√(b^2-c^2)) (*)", nullptr},
}};

const std::array<Code_Table_Entry, Default_MCord_Table_Last_Index + 1> Default_MCord_Table{{
    {"M00", "ﾌﾟﾛｸﾞﾗﾑ･ｽﾄｯﾌﾟ (*)", nullptr},
    {"M01", "ｵﾌﾟｼｮﾅﾙ･ｽﾄｯﾌﾟ (*)", nullptr},
    {"M02", "ｴﾝﾄﾞ･ｵﾌﾞ･ﾌﾟﾛｸﾞﾗﾑ (*)", nullptr},
    {"M30", "ﾘｾｯﾄ･ｱﾝﾄﾞ･ﾘﾜｲﾝﾄﾞ (*)", nullptr},
    {"M32", "加工ｶﾞｽ 種類1 (*)", nullptr},
    {"M33", "加工ｶﾞｽ 種類2 (*)", nullptr},
    {"M34", "加工ｶﾞｽ 種類3 (*)", nullptr},
    {"M50", "ﾜｰｸﾘﾌﾀｰ 上昇 (*)", nullptr},
    {"M51", "ﾜｰｸﾘﾌﾀｰ 下降 (*)", nullptr},
    {"M52", "ｺﾝﾍﾞｱ 起動 (*)", nullptr},
    {"M53", "ｺﾝﾍﾞｱ 停止 (*)", nullptr},
    {"M57", "加工条件1 (*)", nullptr},
    {"M58", "加工条件2 (*)", nullptr},
    {"M59", "加工条件3 (*)", nullptr},
    {"M64", "ｴﾗｰﾃﾞｨﾃｸﾄ(自動減速) ON (*)", nullptr},
    {"M65", "ｴﾗｰﾃﾞｨﾃｸﾄ(自動減速) OFF (*)", nullptr},
    {"M66", "ｼｬｯﾀ 開 (*)", nullptr},
    {"M67", "ｼｬｯﾀ 閉 (*)", nullptr},
    {"M70", "ｽﾛｰﾌﾞ[ I ]制御起動 (*)", nullptr},
    {"M74", "倣いｾﾝｻ  ｱｯﾌﾟ (*)", nullptr},
    {"M75", "倣いｾﾝｻ  ﾀﾞｳﾝ (*)", nullptr},
    {"M76", "高周波ﾊﾟﾙｽ･ﾓｰﾄﾞ (*)", nullptr},
    {"M77", "CW(連続)･ﾓｰﾄﾞ (*)", nullptr},
    {"M78", "加工ｶﾞｽ圧力1 (中圧) (*)", nullptr},
    {"M79", "加工ｶﾞｽ圧力1 (低圧) (*)", nullptr},
    {"M80", "加工ｶﾞｽ圧力1 (高圧) (*)", nullptr},
    {"M81", "加工ｶﾞｽ OFF (*)", nullptr},
    {"M86", "ﾋﾞｰﾑ 入 (+)", "M86_Index"},
    {"M87", "ﾋﾞｰﾑ 切 (+)", "M87_Index"},
    {"M88", "ﾌﾞﾛｯｸ終了後 ﾋﾞｰﾑ 切 (*)", nullptr},
    {"M90", "(ﾋﾞｰﾑ 入) ﾋﾟｱｯｼﾝｸﾞ･ﾀｲﾏ 有効 (*)", nullptr},
    {"M91", "(ﾋﾞｰﾑ 入) ﾋﾟｱｯｼﾝｸﾞ･ﾀｲﾏ 無効 (*)", nullptr},
    {"M92", "電流制御選択 (*)", nullptr},
    {"M93", "出力制御選択 (*)", nullptr},
    {"M94", "ｽﾛｰﾌﾞ[ I ]制御 ON (*)", nullptr},
    {"M95", "ｽﾛｰﾌﾞ[ I ]制御 OFF (*)", nullptr},
    {"M98", "倣い制御 ON (*)", nullptr},
    {"M99", "倣い制御 OFF (*)", nullptr},
}};

namespace {

template <std::size_t N>
int16_t Position_Of_Role(const std::array<Code_Table_Entry, N>& table, const char* role) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].Role && std::strcmp(table[i].Role, role) == 0) return static_cast<int16_t>(i);
    return -1;  // never: every role names one entry
}

}  // namespace

void Load_Default_Code_Tables(Definition& d) {
    for (std::size_t i = 0; i < d.GCord_Table.size(); ++i)
        d.GCord_Table[i] = i < Default_GCord_Table.size() ? Default_GCord_Table[i].Word : "";
    for (std::size_t i = 0; i < d.MCord_Table.size(); ++i)
        d.MCord_Table[i] = i < Default_MCord_Table.size() ? Default_MCord_Table[i].Word : "";
}

void Set_Code_Role_Indexes(Definition& d) {
    const auto& g = Default_GCord_Table;
    d.G00_Index = Position_Of_Role(g, "G00_Index");
    d.G01_Index = Position_Of_Role(g, "G01_Index");
    d.G02_Index = Position_Of_Role(g, "G02_Index");
    d.G03_Index = Position_Of_Role(g, "G03_Index");
    d.G09_Index = Position_Of_Role(g, "G09_Index");
    d.G12_Index = Position_Of_Role(g, "G12_Index");
    d.G13_Index = Position_Of_Role(g, "G13_Index");
    d.G22_Index = Position_Of_Role(g, "G22_Index");
    d.G40_Index = Position_Of_Role(g, "G40_Index");
    d.G41_Index = Position_Of_Role(g, "G41_Index");
    d.G42_Index = Position_Of_Role(g, "G42_Index");
    d.G90_Index = Position_Of_Role(g, "G90_Index");
    d.G91_Index = Position_Of_Role(g, "G91_Index");
    d.G92_Index = Position_Of_Role(g, "G92_Index");
    d.M86_Index = Position_Of_Role(Default_MCord_Table, "M86_Index");
    d.M87_Index = Position_Of_Role(Default_MCord_Table, "M87_Index");
    d.Agroup_Gcode_Default_Index = d.G01_Index;
    d.Absolute_Value_Mode_Default_Index = d.G90_Index;
}

}  // namespace marvok
