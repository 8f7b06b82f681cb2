/*
 * Holds a fixed table of English and Chinese captions for the engineering and advanced controls,
 * and looks one up by identifier and caption language. The language comes from the locale, and the
 * lookup returns one column's text for an identifier that is in range. A compile-time check ties
 * each entry's identifier to its index. So adding or removing an entry means renumbering every
 * entry after it and changing EngineeringCaptionCount, which also sets the array's size.
 */
#include "shell/engineering_captions.h"

#include <array>
#include <cstdint>

namespace vkm {
namespace {

// Both texts are string literals with static storage, so the whole table can be constexpr and
// needs no allocation.
struct CaptionEntry {
    // The lookup never reads this field and goes by position; only the compile-time check reads
    // it.
    std::uint8_t id;
    const char* english;
    // Decoded with QString::fromUtf8, while the English text goes through fromLatin1.
    const char* chinese; // UTF-8
};

// The identifier byte of every entry equals its position; the lookup indexes by position.
constexpr std::array<CaptionEntry, EngineeringCaptionCount> Captions{{
    {0, "Office Mode", "办公模式"},
    {1, "Gaming Mode", "游戏模式"},
    {2, "Profile3", "配置3"},
    {3, "Advanced", "高级设置"},
    {4, "Breathing Light", "呼吸灯"},
    {5, "Macro", "宏管理器"},
    {6, "Update", "固件升级"},
    {7, "Engineer Mode", "工程模式"},
    {8, "Load", "加载"},
    {9, "Save", "保存"},
    {10, "Default", "默认"},
    {11, "Import Base Macro", "导入基础宏"},
    {12, "Import Fire Macro", "导入连发宏"},
    {13, "Load Patch Code", "加载补丁代码"},
    {14, "LED Setting", "灯光设置"},
    {15, "LED Mode:", "灯光模式:"},
    {16, "LED Type:", "灯光类型:"},
    {17, "LED Number:", "灯珠数量:"},
    {18, "RGB LED", "RGB灯"},
    {19, "Sync LED", "同步灯"},
    {20, "ZK LED", "ZK灯"},
    {21, "Off", "关闭"},
    {22, "Random", "随机"},
    {23, "Sequence", "顺序"},
    {24, "Fixed", "固定"},
    {25, "Blend", "混色"},
    {26, "CPI Breath", "CPI呼吸"},
    {27, "Sync Breath", "同步呼吸"},
    {28, "Sync No-breath", "同步常亮"},
    {29, "Random", "随机"},
    {30, "Blend", "混色"},
    {31, "Fixed", "固定"},
    {32, "CPI Breath", "CPI呼吸"},
    {33, "LED Mode Select", "灯光模式选择"},
    {34, "CPI", "CPI设置"},
    {35, "CPI Steps:", "CPI档位数:"},
    {36, "Current CPI:", "当前CPI:"},
    {37, "CPI 1:", "CPI档位1:"},
    {38, "CPI 2:", "CPI档位2:"},
    {39, "CPI 3:", "CPI档位3:"},
    {40, "CPI 4:", "CPI档位4:"},
    {41, "CPI 5:", "CPI档位5:"},
    {42, "CPI 6:", "CPI档位6:"},
    {43, "CPI 7:", "CPI档位7:"},
    {44, "CPI 8:", "CPI档位8:"},
    {45, "Fire Key", "连发键"},
    {46, "Fire Key 1:", "连发键1:"},
    {47, "Fire Key 2:", "连发键2:"},
    {48, "Fire Key 3:", "连发键3:"},
    {49, "Repeat", "重复"},
    {50, "Time (*1ms)", "时间 (*1ms)"},
    {51, "Continue", "持续"},
    {52, "VID/PID/USB Description", "VID/PID/USB描述"},
    {53, "VID:", "厂商VID:"},
    {54, "(Hex)", "(16进制)"},
    {55, "PID:", "产品PID:"},
    {56, "(Hex)", "(16进制)"},
    {57, "USB Description:", "USB描述:"},
    {58, "LED Color", "灯光颜色"},
    {59, "Color1 R:", "颜色1 红:"},
    {60, "Color1 G:", "颜色1 绿:"},
    {61, "Color1 B:", "颜色1 蓝:"},
    {62, "Color2 R:", "颜色2 红:"},
    {63, "Color2 G:", "颜色2 绿:"},
    {64, "Color2 B:", "颜色2 蓝:"},
    {65, "Color3 R:", "颜色3 红:"},
    {66, "Color3 G:", "颜色3 绿:"},
    {67, "Color3 B:", "颜色3 蓝:"},
    {68, "Color4 R:", "颜色4 红:"},
    {69, "Color4 G:", "颜色4 绿:"},
    {70, "Color4 B:", "颜色4 蓝:"},
    {71, "Color5 R:", "颜色5 红:"},
    {72, "Color5 G:", "颜色5 绿:"},
    {73, "Color5 B:", "颜色5 蓝:"},
    {74, "Color6 R:", "颜色6 红:"},
    {75, "Color6 G:", "颜色6 绿:"},
    {76, "Color6 B:", "颜色6 蓝:"},
    {77, "Color7 R:", "颜色7 红:"},
    {78, "Color7 G:", "颜色7 绿:"},
    {79, "Color7 B:", "颜色7 蓝:"},
    {80, "Color8 R:", "颜色8 红:"},
    {81, "Color8 G:", "颜色8 绿:"},
    {82, "Color8 B:", "颜色8 蓝:"},
    {83, "Color9 R:", "颜色9 红:"},
    {84, "Color9 G:", "颜色9 绿:"},
    {85, "Color9 B:", "颜色9 蓝:"},
    {86, "Color10 R:", "颜色10 红:"},
    {87, "Color10 G:", "颜色10 绿:"},
    {88, "Color10 B:", "颜色10 蓝:"},
    {89, "CPI Color", "CPI颜色"},
    {90, "LED Breath", "灯光呼吸"},
    {91, "LED Lower:", "亮度下限:"},
    {92, "LED Upper:", "亮度上限:"},
    {93, "Lower Delay:", "下限延时:"},
    {94, "Upper Delay:", "上限延时:"},
    {95, "Step Delay:", "步进延时:"},
    {96, "Switch Mouse LED Mode:", "切换鼠标灯光模式:"},
    {97, "No", "无"},
    {98, "'Back'+'Right Key'", "'后退'+'右键'"},
    {99, "Switch Mouse Gaming Mode:", "切换鼠标游戏模式:"},
    {100, "No", "无"},
    {101, "Press 'Middle Key'", "按'中键'"},
    {102, "Press 'CPI Loop'", "按'CPI循环'"},
    {103, "Press 'CPI +'", "按'CPI +'"},
    {104, "Press 'CPI -'", "按'CPI -'"},
    {105, "'Back'+'Right Key'", "'后退'+'右键'"},
    {106, "'Forward'+'Right Key'", "'前进'+'右键'"},
    {107, "Enable Gun Key Switch Gaimg Mode", "启用枪键切换游戏模式"},
    {108, "AIM Key CPI:", "瞄准键CPI:"},
    {109, "Button Effect Switch:", "按键效果开关:"},
    {110, "Off", "关闭"},
    {111, "On", "开启"},
    {112, "Office Mode Color:", "办公模式颜色:"},
    {113, "Gaming Mode Color:", "游戏模式颜色:"},
    {114, "Profile 3 Color:", "配置3颜色:"},
    {115, "Color 1", "颜色1"},
    {116, "Color 2", "颜色2"},
    {117, "Color 3", "颜色3"},
    {118, "Color 4", "颜色4"},
    {119, "Color 5", "颜色5"},
    {120, "Color 6", "颜色6"},
    {121, "Color 7", "颜色7"},
    {122, "Color 8", "颜色8"},
    {123, "Color 9", "颜色9"},
    {124, "Color 10", "颜色10"},
    {125, "Fixed Color", "固定颜色"},
    {126, "USB Report:", "USB回报率:"},
    {127, "Sensor Rotation:", "传感器旋转:"},
    {128, "Vendor ID:", "厂商ID:"},
    {129, "Product ID:", "产品ID:"},
    {130, "Current Profile:", "当前配置:"},
    {131, "Office Mode", "办公模式"},
    {132, "Gaming Mode", "游戏模式"},
    {133, "Profile 3", "配置3"},
    {134, "Current Profile Color:", "当前配置颜色:"},
    {135, "CPI/Profile Test", "CPI/配置测试"},
    {136, "Profile", "配置"},
    {137, "Fire Key X/Y Offset", "连发键X/Y偏移"},
    {138, "Fire Key Setting", "连发键设置"},
    {139, "Is Left Key in Fire Key:", "左键是否为连发键:"},
    {140, "Fire Key Start:", "连发键起始:"},
    {141, "Fire Key Number:", "连发键数量:"},
    {142, "New Fire Key", "新建连发键"},
    {143, "Delect Fire Key", "删除连发键"},
}};

// Walks the whole table at compile time, so a mismatch anywhere fails the static_assert below and
// stops the build.
constexpr bool identifiersMatchPositions()
{
    for (std::size_t i = 0; i < Captions.size(); ++i) {
        if (Captions[i].id != i)
            return false;
    }
    return true;
}
// If there are fewer initialisers than EngineeringCaptionCount, the remaining entries get id 0 and
// null texts, and this check fails at the first of them. Too many initialisers do not compile at
// all.
static_assert(identifiersMatchPositions(), "caption identifiers must equal their positions");

} // namespace

// Both the language and the territory must match, and the result is always one of the two
// enumerators.
int engineeringCaptionLanguage(const QLocale& locale)
{
    const bool chineseChina = locale.language() == QLocale::Chinese && locale.territory() == QLocale::China;
    return chineseChina ? EngineeringCaptionsChinese : EngineeringCaptionsEnglish;
}

// Example: id 21 gives "Off" in English, and id 144 or -1 gives an empty string in either
// language. The same text appears under several ids (21 and 110 are both "Off"), so a control must
// keep to its own id rather than search by text.
QString engineeringCaption(int id, int language)
{
    // The range check comes before indexing because std::array's operator[] does not check bounds
    // itself.
    if (id < 0 || id >= EngineeringCaptionCount)
        return {};
    const CaptionEntry& entry = Captions[static_cast<std::size_t>(id)];
    // The language is a plain int, so values outside the enum reach this switch.
    switch (language) {
    case EngineeringCaptionsEnglish:
        // The English column is read as Latin-1, so its texts must stay within that character set.
        return QString::fromLatin1(entry.english);
    case EngineeringCaptionsChinese:
        return QString::fromUtf8(entry.chinese);
    // Column 1 and any other number land here and get an empty caption.
    default:
        return {};
    }
}

} // namespace vkm
