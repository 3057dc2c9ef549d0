/*
 * Turns the program's arguments into a TCommandLine and answers the cases that need no run.
 * ParseCommandLine first lets TakeOptions pull the options that may stand anywhere out of a copy
 * of the arguments, then reads the mode's switch and its files from what is left, and last has
 * OptionOutOfPlace check the options against the mode. A problem found on the way becomes a fresh
 * TCommandLine whose Answer is UsageError. AnswerBeforeRunning then prints the help, the version
 * or the problem, or returns nothing when the run should go on.
 */
#include "app/cli/CommandLine.h"

#include <QCoreApplication>
#include <limits>
#include <ostream>

#include "files/FileReplacement.h"
#include "layout/LabelSheets.h"
#include "output/queue/QueuePage.h"
#include "text/PlainText.h"

// The context of the command line's texts.
class CommandLine {
    // Gives code outside a QObject a tr() with the context "CommandLine"; renaming the context
    // would detach existing translations.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

namespace {

// Starts from a default TCommandLine, so whatever was parsed before the error is dropped and Mode
// reads Interactive; callers have to look at Answer before Mode.
TCommandLine UsageError(const QString& problem) {
    TCommandLine commandLine;
    commandLine.Answer = CommandLineAnswer::UsageError;
    commandLine.Problem = problem;
    return commandLine;
}

std::string Trimmed(const QString& argument) {
    return TrimBlanks(argument.toStdString());
}

// Blanks and control characters go at both ends, as the command line's
// quoting may leave them around a switch.
bool IsSwitch(const QString& argument, const char* name) {
    return SameTextIgnoringCase(Trimmed(argument), name);
}

// "/x" or "-x" is meant as a switch; "/home/me/sheet.Txm" is a file.
bool LooksLikeSwitch(const QString& argument) {
    // The search for a second slash starts past the first character, so "/out.Txm" counts as a
    // switch and "./out.Txm" as a file. A lone "-" is a switch too, but the list file in first
    // place is not put to this test, so "-" can stand there.
    const std::string text = Trimmed(argument);
    return !text.empty() && (text.front() == '/' || text.front() == '-') &&
           text.find('/', 1) == std::string::npos;
}

bool IsModeSwitch(const QString& argument) {
    return IsSwitch(argument, "/pc") || IsSwitch(argument, "/p") || IsSwitch(argument, "/pdf") ||
           IsSwitch(argument, "/verify");
}

// Blanks around the digits are allowed. Text that is no whole number, or overflows an int, fails
// in toInt(): with 72 to 2400, "600" gives 600 while "50", "72.5" and an empty text give nothing.
std::optional<std::int32_t> WholeNumber(const QString& argument, std::int32_t lowest,
                                        std::int32_t highest) {
    bool number = false;
    const int value = QString::fromStdString(Trimmed(argument)).toInt(&number);
    if (!number || value < lowest || value > highest) return std::nullopt;
    return value;
}

QString PaperNameList() {
    QStringList names;
    for (const std::string_view name : SheetPaperNames())
        names.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return names.join(QStringLiteral(", "));
}

// Takes the switches that may stand anywhere after the list file out of
// `arguments`, into `commandLine`; the usage error of the first one that is
// wrong, else nothing.
std::optional<TCommandLine> TakeOptions(QStringList& arguments, TCommandLine& commandLine,
                                        QStringList& given) {
    // Index 0 is the list file and is left alone, even if it is spelled like an option. The loop
    // header has no increment: remove() moves the following arguments down to i, so i advances
    // only past an argument that stays.
    for (qsizetype i = 1; i < arguments.size();) {
        const QString name = QString::fromStdString(Trimmed(arguments[i]));
        const QString lowered = name.toLower();
        const bool takesValue = lowered == u"/start" || lowered == u"/paper" ||
                                lowered == u"/dpi" || lowered == u"/sheet";
        if (!takesValue && lowered != u"/calibrated") {
            ++i;
            continue;
        }
        // The lowercased name is compared, so "/DPI 300 /dpi 600" is refused as a repeat.
        // OptionOutOfPlace later checks the names gathered in `given`.
        if (given.contains(lowered))
            return UsageError(CommandLine::tr("%1 只能给一次").arg(lowered));
        given.append(lowered);
        if (lowered == u"/calibrated") {
            commandLine.Calibrated = true;
            arguments.remove(i);
            continue;
        }
        if (i + 1 >= arguments.size())
            return UsageError(CommandLine::tr("%1 之后缺少它的值").arg(lowered));
        // The next argument is the value whatever it looks like: "/sheet /verify" asks for a sheet
        // named "/verify".
        const QString value = arguments[i + 1];
        if (lowered == u"/start") {
            const auto position = WholeNumber(value, 1, std::numeric_limits<std::int32_t>::max());
            if (!position)
                return UsageError(
                    CommandLine::tr("/start 之后应为从 1 起的整数，而不是“%1”").arg(value));
            commandLine.StartPosition = *position;
        } else if (lowered == u"/paper") {
            const TSheetPaper* paper = FindSheetPaper(Trimmed(value));
            // A single arg() call fills both markers at once, so a "%2" typed in the value stays
            // as it is.
            if (!paper)
                return UsageError(
                    CommandLine::tr("未知的纸张“%1”；可用的纸张：%2").arg(value, PaperNameList()));
            commandLine.Paper =
                QString::fromUtf8(paper->Name.data(), static_cast<qsizetype>(paper->Name.size()));
        } else if (lowered == u"/sheet") {
            commandLine.Sheet = QString::fromStdString(Trimmed(value));
            if (commandLine.Sheet.isEmpty())
                return UsageError(CommandLine::tr("/sheet 之后缺少标签纸的型号"));
        } else {
            const auto dpi = WholeNumber(value, LowestDpi, HighestDpi);
            if (!dpi)
                return UsageError(CommandLine::tr("/dpi 之后应为 %1 到 %2 之间的整数，而不是“%3”")
                                      .arg(LowestDpi)
                                      .arg(HighestDpi)
                                      .arg(value));
            commandLine.Dpi = *dpi;
        }
        arguments.remove(i, 2);
    }
    return std::nullopt;
}

// The usage error for a switch given with a mode that does not take it.
std::optional<TCommandLine> OptionOutOfPlace(const TCommandLine& commandLine,
                                             const QStringList& given) {
    const bool headless = commandLine.Mode == RunMode::PrintAndExit;
    const bool pageOfItsOwn = commandLine.WritePdf || commandLine.VerifyOnly;
    for (const QString& option : given) {
        // /start and /sheet fit a run without a window, /calibrated a PDF, and the rest, /paper
        // and /dpi, a run that writes a PDF or only verifies. For "codes.txt /pc /dpi 300"
        // WritePdf and VerifyOnly are both false, so /dpi is refused. The first misplaced option
        // in the order given is reported.
        const bool fits = option == u"/start" || option == u"/sheet" ? headless
                          : option == u"/calibrated"                 ? commandLine.WritePdf
                                                                     : pageOfItsOwn;
        if (fits) continue;
        if (option == u"/start" || option == u"/sheet")
            return UsageError(CommandLine::tr("%1 只用于 /pc、/pdf 和 /verify").arg(option));
        if (option == u"/calibrated") return UsageError(CommandLine::tr("/calibrated 只用于 /pdf"));
        return UsageError(CommandLine::tr("%1 只用于 /pdf 和 /verify").arg(option));
    }
    return std::nullopt;
}

}  // namespace

QStringList ReadOwnArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// With "codes.txt /pdf out.pdf /paper A4 labels.Txm /verify", TakeOptions removes /paper and A4,
// /pdf takes out.pdf and sets next to 3, then labels.Txm becomes the layout file and /verify sets
// VerifyFirst; /paper passes the last check because WritePdf is set.
TCommandLine ParseCommandLine(const QStringList& given) {
    TCommandLine commandLine;
    commandLine.ListArgument = given.value(0);
    const bool help = commandLine.ListArgument == QLatin1String("--help") ||
                      commandLine.ListArgument == QLatin1String("-h");
    const bool version = commandLine.ListArgument == QLatin1String("--version");
    // Help and version are recognised only as the first argument, spelled exactly, and must stand
    // alone.
    if (help || version) {
        if (given.size() > 1)
            return UsageError(CommandLine::tr("多余的参数：%1").arg(given.value(1)));
        commandLine.Answer = help ? CommandLineAnswer::Help : CommandLineAnswer::Version;
        return commandLine;
    }

    QStringList arguments = given;
    QStringList options;
    // The options go first because they may stand between a mode and its files: "/pdf /dpi 600
    // out.pdf" has to leave out.pdf right after /pdf. Whether they suit the mode can be checked
    // only at the end, once it is known.
    if (auto error = TakeOptions(arguments, commandLine, options)) return *error;

    // The mode's switch, then what it takes: the output file of "/pdf" right
    // after it (it may be named like a switch), then in any order a layout
    // file and, for "/pc" and "/pdf", "/verify".
    qsizetype next = 2;
    bool takesLayout = false;
    bool takesVerify = false;
    bool layoutGiven = false;
    if (arguments.size() > 1) {
        const QString& runSwitch = arguments[1];
        if (IsSwitch(runSwitch, "/pc")) {
            commandLine.Mode = RunMode::PrintAndExit;
            takesLayout = takesVerify = true;
        } else if (IsSwitch(runSwitch, "/p")) {
            commandLine.Mode = RunMode::PrintThenShow;
        } else if (IsSwitch(runSwitch, "/pdf")) {
            commandLine.Mode = RunMode::PrintAndExit;
            commandLine.WritePdf = true;
            // Not tested for being a switch, so "/out.pdf" works as a file name; value(2) is empty
            // when the argument is missing.
            commandLine.PdfFile = arguments.value(2);
            if (commandLine.PdfFile.isEmpty())
                return UsageError(CommandLine::tr("/pdf 之后缺少输出的 PDF 文件名"));
            next = 3;
            takesLayout = takesVerify = true;
        } else if (IsSwitch(runSwitch, "/verify")) {
            commandLine.Mode = RunMode::PrintAndExit;
            commandLine.VerifyOnly = true;
            takesLayout = true;
        } else {
            // The second argument is no mode switch, so the loop below starts at it; takesLayout
            // is still false, so it ends as an unknown switch or an extra argument.
            next = 1;
        }
    }
    for (qsizetype i = next; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The first /verify after /pc or /pdf is accepted; a second one, or one repeated after the
        // /verify mode, falls through to the mode switch error below.
        if (takesVerify && !commandLine.VerifyFirst && IsSwitch(argument, "/verify")) {
            commandLine.VerifyFirst = true;
        } else if (IsModeSwitch(argument)) {
            return UsageError(CommandLine::tr("开关 %1 不能用在这里").arg(argument));
        } else if (LooksLikeSwitch(argument)) {
            return UsageError(CommandLine::tr("未知的开关：%1").arg(argument));
        } else if (takesLayout && !layoutGiven) {
            commandLine.LayoutFile = argument;
            layoutGiven = true;
        } else {
            return UsageError(CommandLine::tr("多余的参数：%1").arg(argument));
        }
    }
    if (auto error = OptionOutOfPlace(commandLine, options)) return *error;
    return commandLine;
}

bool RunsWithoutWindow(const TCommandLine& commandLine) {
    return commandLine.Mode == RunMode::PrintAndExit;
}

// /pc leaves both flags false, and so does /pc with /verify, which sets VerifyFirst instead; those
// runs count as printing.
bool PrintsNothing(const TCommandLine& commandLine) {
    return RunsWithoutWindow(commandLine) && (commandLine.WritePdf || commandLine.VerifyOnly);
}

// Each arg() fills the lowest marker left, so the calls at the end must keep the order %1 to %5. A
// percent sign with no digit after it, as in "1% 的", stays as text. The statuses listed here have
// to agree with ExitStatus.
QString UsageText() {
    return CommandLine::
        tr("用法：\n"
           "  tarrowby [列表文件]                           打开窗口；列表文件存在时载入它\n"
           "  tarrowby 列表文件 /p                          先经打印对话框打印，再打开窗口\n"
           "  tarrowby 列表文件 /pc [排版.Txm]              在默认打印机上打印全部页面，不开窗口\n"
           "  tarrowby 列表文件 /pdf 输出.pdf [排版.Txm]    把全部页面写入 PDF 文件，不开窗口\n"
           "  tarrowby 列表文件 /verify [排版.Txm]          逐个校验条形码并报告，不打印\n"
           "  （在 /pc 或 /pdf 的参数之后加 /verify：先校验，有条形码不合格就不打印也不写文件）\n"
           "  /start N     （用于 /pc、/pdf、/verify）第一页从第 N 个区块开始，前面的留空\n"
           "  /calibrated  （用于 /pdf）按打印机校准的偏移写 PDF 文件\n"
           "  /paper 纸张  （用于 /pdf、/verify）在这种纸上排版：%1；整张纸都是页面，\n"
           "               有打印机时留出它的页边距\n"
           "  /dpi N       （用于 /pdf、/verify）按 N 点每英寸排版（%2 到 %3）\n"
           "  /sheet 型号  （用于 /pc、/pdf、/verify）这次用这种标签纸排版：型号（L7160）、\n"
           "               品牌和型号（\"Avery 5160\"）或内置标签纸的名称；条形码的设置取自\n"
           "               排版；/pdf 和 /verify 用它的纸张，除非 /paper 另行指定；型号不认识\n"
           "               或对应不止一种标签纸时是用法错误，并列出可能的标签纸\n"
           "  tarrowby --help | -h                          显示本说明\n"
           "  tarrowby --version                            显示程序名称和版本\n"
           "\n"
           "例如：\n"
           "  tarrowby codes.txt\n"
           "  tarrowby codes.txt /p\n"
           "  tarrowby codes.txt /pc\n"
           "  tarrowby codes.txt /pc labels.Txm /verify\n"
           "  tarrowby codes.txt /pdf codes.pdf labels.Txm\n"
           "  tarrowby codes.txt /pdf codes.pdf labels.Txm /paper A4 /dpi 600\n"
           "  tarrowby codes.txt /verify labels.Txm\n"
           "  tarrowby codes.txt /pdf codes.pdf labels.Txm /sheet L7160\n"
           "  tarrowby codes.txt /pdf codes.pdf labels.Txm /verify\n"
           "\n"
           "开关不区分大小写；以 / 或 - 开头而不再含 / 的参数都是开关，其余的是文件名，\n"
           "多余的参数和不认识的开关都是用法错误。/pc、/pdf 和 /verify 不需要显示器，\n"
           "也从不写 APP.INI；它们的列表文件必须存在且可读，排版文件不给出时用窗口记住的排版。\n"
           "列表文件写作 - 时读标准输入。\n"
           "以 .csv 或 .tsv 结尾的列表是表格（逗号或分号分隔，或制表符分隔；引号按 RFC 4180）；\n"
           "排版的 Table 键（CSV、TSV 或 None）可以改变这一点，标准输入只有这样才是表格。\n"
           "表格的第一行是列名（TableHeader=0 时没有）；CodeColumn、QuantityColumn 和\n"
           "Caption1 到 Caption3 按列名或从 1 起的列号取值，模板写作 {名称}、{3}，{{ 和 }} 是花括号。\n"
           "打印或写文件之前检查每一行，把所有问题连同行号、列号和值写在标准错误上；\n"
           "缺少列、数量无效或引号没有结束时什么也不写，退出状态为 1。\n"
           "/pdf 和 /verify 用默认打印机的纸张、页边距和分辨率；没有打印机时，排版指定了标签纸\n"
           "就用那种纸，否则用 100 × 150 毫米的页面；没有打印机而有纸张时按 %4 dpi 排版。\n"
           "/pc 和 /p 需要已安装的打印机。\n"
           "列表只能是普通文件（或标准输入），最大 %5 字节；\n"
           "文件末尾的空行不算条码，其他空行印作没有文字的条码并给出警告。\n"
           "列表的编码：有字节顺序标记时按标记（UTF-8 或 UTF-16）；没有标记而每隔一个\n"
           "字节为零时是 UTF-16；否则按 UTF-8 读，不是 UTF-8 的字节少于 1% 的行时，\n"
           "这些字节读作 U+FFFD 并报告行号；更多时整个文件按 GB18030 读。\n"
           "PDF 文件不能是列表、排版文件或 APP.INI 本身，也不写入别人可写的\n"
           "文件夹里的管道或设备。\n"
           "\n"
           "打印机：窗口、/p、/pc、/pdf 和 /verify 都用 lp 所用的打印机（环境变量 LPDEST、\n"
           "PRINTER，用户的 lpoptions，系统的默认打印机），按它的驱动程序的分辨率、纸张和\n"
           "方向排版。原始队列不说明分辨率和纸张，请为它设定，例如：\n"
           "  lpoptions -p 打印机 -o printer-resolution=203dpi -o media=Letter\n"
           "\n"
           "退出状态：\n"
           "  0  完成\n"
           "  1  出错（消息写在标准错误上）\n"
           "  2  命令行用法错误\n"
           "  3  校验失败\n"
           "  4  列表是空的，没有可打印的页面\n"
           "  5  已打印或写好 PDF，但有条形码无法绘制（只印出文字，列在标准错误上）；\n"
           "     加 /verify 时这样的列表什么也不打印，退出状态为 3\n")
            .arg(PaperNameList())
            .arg(LowestDpi)
            .arg(HighestDpi)
            .arg(PaperDpiWithoutPrinter)
            .arg(MaxReadBytes);
}

QString RunPrinterText(const std::string& queue) {
    if (queue.empty()) return CommandLine::tr("这次运行没有打印机。\n");
    return CommandLine::tr("这次运行用打印机 %1。\n").arg(QString::fromStdString(queue));
}

QString VersionText() {
    return QStringLiteral("Tarrowby %1\n").arg(QLatin1String(TARROWBY_VERSION));
}

std::optional<int> AnswerBeforeRunning(const TCommandLine& commandLine, bool hasDisplay,
                                       std::ostream& out, std::ostream& errors) {
    // Help, version and usage errors return before the display check, so they also work on a
    // machine without one.
    switch (commandLine.Answer) {
        case CommandLineAnswer::Help:
            out << UsageText().toStdString() << '\n'
                << RunPrinterText(DefaultQueueName()).toStdString();
            return ExitDone;
        case CommandLineAnswer::Version:
            out << VersionText().toStdString();
            return ExitDone;
        case CommandLineAnswer::UsageError:
            errors << commandLine.Problem.toStdString() << "\n\n" << UsageText().toStdString();
            return ExitUsage;
        case CommandLineAnswer::Run:
            break;
    }
    // A plain start and /p need a display; /pc, /pdf and /verify set PrintAndExit and pass.
    if (!RunsWithoutWindow(commandLine) && !hasDisplay) {
        errors
            << CommandLine::tr("没有显示器，无法打开窗口；/pc 和 /pdf 不需要显示器").toStdString()
            << '\n';
        return ExitError;
    }
    return std::nullopt;
}
