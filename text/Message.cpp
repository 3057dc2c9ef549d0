#include "text/Message.h"

const char* MessageFormat(MessageKind kind) {
    switch (kind) {
        case MessageKind::NotAnInteger:
            return TRANSLATABLE("Message", "'%1' is not a valid integer value");
        case MessageKind::NotAFloat:
            return TRANSLATABLE("Message", "'%1' is not a valid floating point value");
        case MessageKind::CannotOpenFile:
            return TRANSLATABLE("Message", "Cannot open file %1");
        case MessageKind::CannotCreateFile:
            return TRANSLATABLE("Message", "Cannot create file %1");
        case MessageKind::UnableToWrite:
            return TRANSLATABLE("Message", "Unable to write to %1");
        case MessageKind::NotARegularFile:
            return TRANSLATABLE("Message", "无法读取 %1：它不是普通文件（而是管道、设备或套接字）");
        case MessageKind::FileTooLarge:
            return TRANSLATABLE("Message", "无法读取 %1：文件超过了 %2 字节的上限");
        case MessageKind::OutputIsInput:
            return TRANSLATABLE("Message", "不能写入 %1：它就是要读取的文件 %2");
        case MessageKind::UnsafeOutput:
            return TRANSLATABLE("Message", "不能写入 %1：它是别人可以写入的文件夹中的管道或设备");
        case MessageKind::ListBadBytes:
            return TRANSLATABLE("Message",
                                "警告：列表第 %1 行含有不是 UTF-8 的字节，已读作 U+FFFD");
        case MessageKind::ListBlankLines:
            return TRANSLATABLE("Message", "警告：列表第 %1 行是空行，印作没有文字的条码");
        case MessageKind::TooManyCodes:
            return TRANSLATABLE("Message", "要打印的条码总数超出了 2147483647 个");
        case MessageKind::StartOutsidePage:
            return TRANSLATABLE("Message", "从第 %1 个开始不在一页的 %2 个区块之内");
        case MessageKind::ZeroRowPitch:
            return TRANSLATABLE("Message", "高与高间距之和为 0，无法自动计算每页的行数");
        case MessageKind::ZeroColumnPitch:
            return TRANSLATABLE("Message", "宽与宽间距之和为 0，无法自动计算每页的列数");
        case MessageKind::NoRowFits:
            return TRANSLATABLE("Message",
                                "每页排不下一行打印区块，请检查行数、高、高边距和高间距");
        case MessageKind::NoColumnFits:
            return TRANSLATABLE("Message",
                                "每页排不下一列打印区块，请检查列数、宽、宽边距和宽间距");
        case MessageKind::NoCodeInBlock:
            return TRANSLATABLE("Message", "同一区块内的条码个数至少为 1");
        case MessageKind::BlocksOutOfRange:
            return TRANSLATABLE("Message", "打印区块超出了可以排版的范围，请检查版面的尺寸");
        case MessageKind::ModuleResized:
            return TRANSLATABLE("Message",
                                "模块宽度从 %1 点（%2 dpi，%3 毫米）变为 %4 点（%5 dpi，%6 毫米），"
                                "在纸上的尺寸变化超过 10%");
        case MessageKind::BadLineQuantity:
            return TRANSLATABLE("Message", "第 %1 行的数量“%2”无效，应为 1 到 %3 的整数");
        case MessageKind::TableUnterminatedQuote:
            return TRANSLATABLE("Message", "引号没有结束：从这里到文件末尾都读作这一格");
        case MessageKind::TableMissingColumn:
            return TRANSLATABLE("Message", "这一行没有“%1”这一列");
        case MessageKind::TableUnknownColumn:
            return TRANSLATABLE("Message", "表格中没有“%1”这一列");
        case MessageKind::TableBadTemplate:
            return TRANSLATABLE("Message", "模板“%1”的花括号不成对；字面的花括号写作 {{ 和 }}");
        case MessageKind::TableBadQuantity:
            return TRANSLATABLE("Message", "数量应为 1 到 %1 的整数");
        case MessageKind::ListEmptyCode:
            return TRANSLATABLE("Message", "警告：条码是空的，印作没有文字的条码");
        case MessageKind::ListFindingAt:
            return TRANSLATABLE("Message", "第 %1 行第 %2 列（“%3”）：%4");
        case MessageKind::ListFindingInLine:
            return TRANSLATABLE("Message", "第 %1 行（“%2”）：%3");
        case MessageKind::ListFindingValue:
            return TRANSLATABLE("Message", "“%1”：%2");
        case MessageKind::LayoutFieldOutOfRange:
            return TRANSLATABLE("Message", "版面的%1（%2）为 %3，超出了可以排版的范围 %4 到 %5");
        case MessageKind::SheetFieldCount:
            return TRANSLATABLE("Message", "标签纸数据第 %1 行：应有 10 项，以 | 分隔");
        case MessageKind::SheetBadName:
            return TRANSLATABLE("Message", "标签纸数据第 %1 行：名称无效");
        case MessageKind::SheetUnknownPaper:
            return TRANSLATABLE("Message", "标签纸数据第 %1 行：未知的纸张 %2");
        case MessageKind::SheetBadCount:
            return TRANSLATABLE("Message", "标签纸数据第 %1 行：列数和行数应为 1 到 100");
        case MessageKind::SheetBadLength:
            return TRANSLATABLE("Message", "标签纸数据第 %1 行：长度无效 %2");
        case MessageKind::SheetBadLabel:
            return TRANSLATABLE("Message", "标签纸数据第 %1 行：标签的尺寸或间距无效");
        case MessageKind::SheetLabelOffPaper:
            return TRANSLATABLE("Message", "标签纸数据第 %1 行：标签超出了纸张");
        case MessageKind::SheetNameTwice:
            return TRANSLATABLE("Message", "标签纸数据第 %1 行：名称重复 %2");
        case MessageKind::TemplateFileMalformed:
            return TRANSLATABLE("Message", "标签模板文件 %1 第 %2 行无法读取（%3），已跳过此文件");
        case MessageKind::TemplateInvalid:
            return TRANSLATABLE("Message", "标签模板文件 %1：%2 的尺寸无效，已跳过");
        case MessageKind::TemplateNoEquivalent:
            return TRANSLATABLE("Message", "标签模板 %1 所指的 %2 不存在，已跳过");
        case MessageKind::SheetEntry:
            return TRANSLATABLE("Message", "%1　%2　每张 %3 个");
        case MessageKind::SheetOffPaper:
            return TRANSLATABLE("Message", "标签互相重叠或超出了纸张，不能存为标签纸");
        case MessageKind::NoStartCode:
            return TRANSLATABLE("Message", "请输入起始条形码");
        case MessageKind::BadStartPosition:
            return TRANSLATABLE("Message", "请输入正确的起始位置数");
        case MessageKind::BadStopPosition:
            return TRANSLATABLE("Message", "请输入正确的结束位置数");
        case MessageKind::BadQuantity:
            return TRANSLATABLE("Message", "请输入正确的数量");
        case MessageKind::CodeUnknownSymbology:
            return TRANSLATABLE("Message", "未知的码制 %1");
        case MessageKind::CodeNotNumeric:
            return TRANSLATABLE("Message", "%1 只能包含数字 0 到 9");
        case MessageKind::CodeBadCharacter:
            return TRANSLATABLE("Message", "%1 不能编码字符 %2");
        case MessageKind::CodeWrongLength:
            return TRANSLATABLE("Message", "%1 应为 %2 到 %3 位数字");
        case MessageKind::CodeWrongDigitCount:
            return TRANSLATABLE("Message", "%1 应为 %2 位数字");
        case MessageKind::CodeWrongCheckDigit:
            return TRANSLATABLE("Message", "%1 的校验位应为 %2，而不是 %3");
        case MessageKind::CodeBadAddOn:
            return TRANSLATABLE("Message", "%1 的附加码“%2”应为 2 位或 5 位数字");
        case MessageKind::CodeAddOnNotTaken:
            return TRANSLATABLE("Message", "%1 不能带附加码");
        case MessageKind::CodeBadNumberSystem:
            return TRANSLATABLE("Message", "%1 的数制位应为 0 或 1，而不是 %2");
        case MessageKind::CodeTooLong:
            return TRANSLATABLE("Message", "内容太长，%1 容纳不下");
        case MessageKind::CodeInvalidCheck:
            return TRANSLATABLE("Message", "%1 的校验位错误");
        case MessageKind::CodeInvalidData:
            return TRANSLATABLE("Message", "%1 不能编码这段内容");
        case MessageKind::CodeInvalidOption:
            return TRANSLATABLE("Message", "%1 的选项无效");
        case MessageKind::CodeNotCompliant:
            return TRANSLATABLE("Message", "这段内容编码后的 %1 不符合其标准");
        case MessageKind::CodeNeedsEci:
            return TRANSLATABLE("Message", "%1 需要 ECI 才能编码这段内容");
        case MessageKind::CodeTooLarge:
            return TRANSLATABLE("Message", "条码太大，无法绘制");
        case MessageKind::CodeEncodingFailed:
            return TRANSLATABLE("Message", "条码编码失败");
        case MessageKind::Gs1NoElementString:
            return TRANSLATABLE(
                "Message", "%1 的内容应为带括号应用标识符的 GS1 元素串，如 (01)09501101530003");
        case MessageKind::Gs1BadAi:
            return TRANSLATABLE("Message", "%1：应用标识符 (%2) 应为括号内的 2 到 4 位数字");
        case MessageKind::Gs1UnknownAi:
            return TRANSLATABLE("Message", "%1：未知的应用标识符 (%2)");
        case MessageKind::Gs1WrongLength:
            return TRANSLATABLE("Message", "%1：应用标识符 (%2) 的数据应为 %3 个字符");
        case MessageKind::Gs1LengthRange:
            return TRANSLATABLE("Message", "%1：应用标识符 (%2) 的数据应为 %3 到 %4 个字符");
        case MessageKind::Gs1NotNumeric:
            return TRANSLATABLE("Message", "%1：应用标识符 (%2) 的数据只能包含数字 0 到 9");
        case MessageKind::Gs1BadCharacter:
            return TRANSLATABLE("Message", "%1：应用标识符 (%2) 的数据不能包含字符 %3");
        case MessageKind::Gs1Space:
            return TRANSLATABLE("Message", "%1：应用标识符 (%2) 的数据不能包含空格");
        case MessageKind::Gs1WrongCheckDigit:
            return TRANSLATABLE("Message", "%1：应用标识符 (%2) 的校验位应为 %3，而不是 %4");
        case MessageKind::Gs1BadDate:
            return TRANSLATABLE("Message", "%1：应用标识符 (%2) 的日期 %3 无效，应为 YYMMDD");
        case MessageKind::Gs1BadTime:
            return TRANSLATABLE("Message", "%1：应用标识符 (%2) 的日期时间 %3 无效");
        case MessageKind::Gs1BadFullDate:
            return TRANSLATABLE("Message", "%1：应用标识符 (%2) 的日期 %3 无效，应为 YYYYMMDD");
    }
    return "";
}

std::string FillArguments(std::string_view format, const std::vector<std::string>& args) {
    std::string text;
    text.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(format[i + 1] - '1');
            if (index < args.size()) {
                text += args[index];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::string MessageText(const TMessage& message) {
    return FillArguments(MessageFormat(message.Kind), message.Args);
}
