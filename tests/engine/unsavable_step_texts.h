// NC texts whose step would hold a value or a character that no job file can
// carry, with what the refusal names; each value row has a twin just inside
// the range, which is stored. Typed into the palette or read from an NC
// program, every one of them is refused.
#pragma once

#include <string>
#include <vector>

namespace marvok::testing {

struct Unsavable_Step_Text {
    const char* Name;
    const char* Text;
    // A value: how the refusal names it. Empty for a character.
    const char* Value = "";
    // A character: the one named. 0 for a value.
    char Character = 0;
    // The same block with its value just inside the range; empty for a character.
    const char* Twin = "";
    // The twin's step, typed at (10, 10), ends off the work area.
    bool Twin_Off_Work = false;
};

inline const std::vector<Unsavable_Step_Text>& Unsavable_Step_Texts() {
    static const std::vector<Unsavable_Step_Text> texts{
        {"NegativeFeedSpeed", "G01X10.Y10.F-5;", "切削送り速度の値(-5)が負の数である", 0, "G01X20.Y10.F0;"},
        {"EndXAboveTheRange", "G01X40000.Y10.F300;", "終点(X)の値(40000)が保存できる範囲(-32768～32767)の外にある", 0,
         "G01X32767.Y10.F300;", true},
        {"EndYBelowTheRange", "G00X10.Y-40000.;", "終点(Y)の値(-40000)が保存できる範囲(-32768～32767)の外にある", 0,
         "G00X10.Y-32768.;", true},
        {"RadiusAboveTheRange", "G02X20.Y0.R40000.F300;", "半径の値(40000)が保存できる範囲(-32768～32767)の外にある",
         0, "G02X20.Y0.R20000.F300;"},
        {"MacroExpression", "G01X[#1];", "", '['},
        {"SkippedBlockWithBrackets", "/G01X5.[SKIP];", "", '['},
        {"ClosingBracket", "M99];", "", ']'},
        {"CommaInAComment", "G01X80.Y0.(EDGE, 80MM);", "", ','},
        {"CommaBetweenBlocks", "G01X10.,G01Y5.", "", ','},
    };
    return texts;
}

// The rows with a value, and so with a twin.
inline std::vector<Unsavable_Step_Text> Unsavable_Step_Values() {
    std::vector<Unsavable_Step_Text> values;
    for (const Unsavable_Step_Text& text : Unsavable_Step_Texts())
        if (text.Twin[0] != '\0') values.push_back(text);
    return values;
}

}  // namespace marvok::testing
