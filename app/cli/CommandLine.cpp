#include "app/cli/CommandLine.h"

#include <QCoreApplication>
#include <algorithm>
#include <ostream>

#include "output/queue/QueuePage.h"
#include "text/PlainText.h"

// The context of the command line's texts.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

namespace {

TCommandLine UsageError(const QString& problem) {
    TCommandLine commandLine;
    commandLine.Answer = CommandLineAnswer::UsageError;
    commandLine.Problem = problem;
    return commandLine;
}

bool LooksLikeSwitch(const std::string& argument) {
    return !argument.empty() && (argument.front() == '/' || argument.front() == '-');
}

// Blanks and control characters go at both ends, as the command line's
// quoting may leave them around a switch.
bool IsSwitch(const QString& argument, const char* name) {
    return SameTextIgnoringCase(TrimBlanks(argument.toStdString()), name);
}

}  // namespace

QStringList ReadOwnArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

TCommandLine ParseCommandLine(const QStringList& given) {
    TCommandLine commandLine;
    QStringList arguments = given;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!IsSwitch(arguments[i], "/start")) continue;
        bool number = false;
        const int position =
            QString::fromStdString(TrimBlanks(arguments.value(i + 1).toStdString())).toInt(&number);
        commandLine.StartPosition = number && position >= 1 ? position : 0;
        arguments.remove(i, std::min<qsizetype>(2, arguments.size() - i));
        break;
    }
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!IsSwitch(arguments[i], "/calibrated")) continue;
        commandLine.Calibrated = true;
        arguments.remove(i);
        break;
    }
    const bool pdf = IsSwitch(arguments.value(1), "/pdf");
    // "/verify" after the other arguments of "/pc" or "/pdf"; after "/pdf"
    // the output file comes first.
    const qsizetype firstFree = pdf ? 3 : 2;
    if ((pdf || IsSwitch(arguments.value(1), "/pc")) && arguments.size() > firstFree &&
        IsSwitch(arguments.last(), "/verify")) {
        commandLine.VerifyFirst = true;
        arguments.removeLast();
    }
    commandLine.ListArgument = arguments.value(0);
    if (commandLine.ListArgument == QLatin1String("--help") ||
        commandLine.ListArgument == QLatin1String("-h")) {
        commandLine.Answer = CommandLineAnswer::Help;
        return commandLine;
    }
    if (commandLine.ListArgument == QLatin1String("--version")) {
        commandLine.Answer = CommandLineAnswer::Version;
        return commandLine;
    }
    // Blanks and control characters go at both ends, as the command line's
    // quoting may leave them around a switch.
    const std::string runSwitch = TrimBlanks(arguments.value(1).toStdString());
    if (SameTextIgnoringCase(runSwitch, "/pc")) {
        commandLine.Mode = RunMode::PrintAndExit;
    } else if (SameTextIgnoringCase(runSwitch, "/p")) {
        commandLine.Mode = RunMode::PrintThenShow;
    } else if (SameTextIgnoringCase(runSwitch, "/pdf")) {
        commandLine.Mode = RunMode::PrintAndExit;
        commandLine.WritePdf = true;
        commandLine.PdfFile = arguments.value(2);
        commandLine.LayoutFile = arguments.value(3);
        if (commandLine.PdfFile.isEmpty())
            return UsageError(CommandLine::tr("/pdf 之后缺少输出的 PDF 文件名"));
    } else if (SameTextIgnoringCase(runSwitch, "/verify")) {
        commandLine.Mode = RunMode::PrintAndExit;
        commandLine.VerifyOnly = true;
        commandLine.LayoutFile = arguments.value(2);
    } else if (LooksLikeSwitch(runSwitch)) {
        return UsageError(CommandLine::tr("未知的开关：%1").arg(arguments.value(1)));
    }
    return commandLine;
}

bool RunsWithoutWindow(const TCommandLine& commandLine) {
    return commandLine.Mode == RunMode::PrintAndExit;
}

bool PrintsNothing(const TCommandLine& commandLine) {
    return RunsWithoutWindow(commandLine) && (commandLine.WritePdf || commandLine.VerifyOnly);
}

QString UsageText() {
    return CommandLine::tr(
        "用法：\n"
        "  tarrowby [列表文件]                       打开窗口；列表文件存在时载入它\n"
        "  tarrowby 列表文件 /p                      先经打印对话框打印，再打开窗口\n"
        "  tarrowby 列表文件 /pc                     在默认打印机上打印全部页面，不开窗口\n"
        "  tarrowby 列表文件 /pdf 输出.pdf [排版.Txm]  把全部页面写入 PDF 文件，不开窗口\n"
        "  tarrowby 列表文件 /verify [排版.Txm]        逐个校验条形码并报告，不打印\n"
        "  （在 /pc 或 /pdf 的参数之后加 /verify：先校验，有条形码不合格就不打印也不写文件）\n"
        "  /start N     （用于 /pc、/pdf、/verify）第一页从第 N 个区块开始，前面的留空\n"
        "  /calibrated  （用于 /pdf）按打印机校准的偏移写 PDF 文件\n"
        "  tarrowby --help | -h                      显示本说明\n"
        "  tarrowby --version                        显示程序名称和版本\n"
        "\n"
        "例如：\n"
        "  tarrowby codes.txt\n"
        "  tarrowby codes.txt /p\n"
        "  tarrowby codes.txt /pc\n"
        "  tarrowby codes.txt /pdf codes.pdf labels.Txm\n"
        "  tarrowby codes.txt /verify labels.Txm\n"
        "  tarrowby codes.txt /pdf codes.pdf labels.Txm /verify\n"
        "\n"
        "开关不区分大小写。/pc、/pdf 和 /verify 不需要显示器，也从不写 APP.INI；\n"
        "它们的列表文件必须存在且可读。\n"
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
        "     加 /verify 时这样的列表什么也不打印，退出状态为 3\n");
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
    if (!RunsWithoutWindow(commandLine) && !hasDisplay) {
        errors
            << CommandLine::tr("没有显示器，无法打开窗口；/pc 和 /pdf 不需要显示器").toStdString()
            << '\n';
        return ExitError;
    }
    return std::nullopt;
}
