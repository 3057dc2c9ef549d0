#include "output/verify/ReportLines.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdint>

#include "text/IntegerText.h"
#include "translations/MessageText.h"

// The context of the verification's texts.
class Verification {
    Q_DECLARE_TR_FUNCTIONS(Verification)
};

namespace {

QString ReasonText(TFindingReason reason) {
    switch (reason) {
        case TFindingReason::BarsNotDrawn:
            return Verification::tr("条码无法绘制");
        case TFindingReason::OverlapsSymbol:
            return Verification::tr("条码或其空白区与其他条码重叠");
        case TFindingReason::OverlapsText:
            return Verification::tr("其他区块的文字压在条码或其空白区上");
        case TFindingReason::QuietZonePastEdge:
            return Verification::tr("空白区超出了纸张边缘");
        case TFindingReason::CutByPrintableArea:
            return Verification::tr("条码在可打印区域之外");
        case TFindingReason::QuietZoneNarrow:
            return Verification::tr("空白区窄于该码制的最小宽度");
        case TFindingReason::ModuleTooNarrow:
            return Verification::tr("模块宽度小于 0.19 毫米");
        case TFindingReason::BarsTooShort:
            return Verification::tr("条高低于该码制标准的最小条高");
        case TFindingReason::GridCrossesBars:
            return Verification::tr("网格线穿过条码");
        case TFindingReason::TextCrossesBars:
            return Verification::tr("文字压在条码上");
        case TFindingReason::NotDecoded:
            return Verification::tr("无法识读");
        case TFindingReason::DecodedOtherText:
            return Verification::tr("读出的是另一段内容");
        case TFindingReason::WidthsDiffer:
            return Verification::tr("扫描线上的条宽与编码不符");
        case TFindingReason::CrossesMargin:
            return Verification::tr("条码越过了打印机的页边");
        case TFindingReason::RunsPastLabel:
            return Verification::tr("条码（连同空白区）超出了所在的标签");
        case TFindingReason::TextPastPrintable:
            return Verification::tr("文字超出了可打印区域");
        case TFindingReason::TextOverlapsText:
            return Verification::tr("文字与其他区块的文字重叠");
        case TFindingReason::NoBars:
            return Verification::tr("条码没有条（条高或宽度不是正数）");
        case TFindingReason::NoInk:
            return Verification::tr("放条码的地方没有印迹");
    }
    return {};
}

}  // namespace

QString FindingText(const TFinding& finding) {
    QString text = (finding.Severity == TSeverity::Failure ? Verification::tr("错误")
                                                           : Verification::tr("警告")) +
                   Verification::tr("：") + ReasonText(finding.Reason);
    if (!finding.Detail.empty())
        text += QStringLiteral(" (%1)").arg(QString::fromStdString(finding.Detail));
    return text;
}

namespace {

// Why the encoder refused the symbol's code, in the user's language.
QString RefusalText(const TSymbolReport& symbol, const TFinding& finding) {
    if (finding.Reason != TFindingReason::BarsNotDrawn || !symbol.EncoderMessage) return {};
    return QStringLiteral(" (%1)").arg(TranslatedMessage(*symbol.EncoderMessage));
}

}  // namespace

QString FindingsText(const TSymbolReport& symbol) {
    QStringList parts;
    for (const TFinding& finding : symbol.Findings)
        parts << FindingText(finding) + RefusalText(symbol, finding);
    return parts.join(Verification::tr("；"));
}

namespace {

// Qt's conversion replaces bytes that are not UTF-8; the report shows a text
// as that conversion would, and copies it untouched when it is UTF-8.
void AppendAsUtf8(std::string& out, const std::string& text) {
    if (QByteArrayView(text).isValidUtf8()) {
        out += text;
    } else {
        out += QString::fromStdString(text).toStdString();
    }
}

TSeverity SeverityOf(std::size_t index) {
    return index == 0 ? TSeverity::Failure : TSeverity::Warning;
}

}  // namespace

ReportLines::ReportLines() : FSeparator(Verification::tr("；").toStdString()) {
    for (std::size_t severity = 0; severity < FWords.size(); ++severity) {
        for (std::size_t reason = 0; reason < ReasonCount; ++reason) {
            FWords[severity][reason] =
                FindingText({static_cast<TFindingReason>(reason), SeverityOf(severity), {}})
                    .toStdString();
        }
    }
}

const std::string& ReportLines::Words(const TFinding& finding) const {
    const std::size_t severity = finding.Severity == TSeverity::Failure ? 0 : 1;
    return FWords[severity][static_cast<std::size_t>(finding.Reason)];
}

void ReportLines::Append(std::string& out, const TSymbolReport& symbol) const {
    // Grown once: a line may carry a very long code, twice with the
    // encoder's message.
    std::size_t length = symbol.Text.size() + 5 * 24;
    for (const TFinding& finding : symbol.Findings)
        length += Words(finding).size() + FSeparator.size() + finding.Detail.size() + 3;
    if (out.capacity() - out.size() < length)
        out.reserve(std::max(out.size() + length, 2 * out.capacity()));
    AppendInteger(out, symbol.ListLine);
    out += '\t';
    AppendAsUtf8(out, symbol.Text);
    for (const std::int64_t number : {std::int64_t{symbol.Page}, symbol.Row, symbol.Column}) {
        out += '\t';
        AppendInteger(out, number);
    }
    out += '\t';
    bool first = true;
    for (const TFinding& finding : symbol.Findings) {
        if (!first) out += FSeparator;
        first = false;
        out += Words(finding);
        if (!finding.Detail.empty()) {
            out += " (";
            AppendAsUtf8(out, finding.Detail);
            out += ')';
        }
        out += RefusalText(symbol, finding).toStdString();
    }
    out += '\n';
}
