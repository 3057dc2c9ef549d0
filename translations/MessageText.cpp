#include "translations/MessageText.h"

#include <QCoreApplication>

QString TranslatedMessage(const TMessage& message) {
    const QString format = QCoreApplication::translate(MessageContext, MessageFormat(message.Kind));
    std::vector<std::string> args = message.Args;
    // A layout field is named by its caption in the window, which is ours.
    if (message.Kind == MessageKind::LayoutFieldOutOfRange && !args.empty())
        args.front() =
            QCoreApplication::translate("LayoutField", args.front().c_str()).toStdString();
    return QString::fromStdString(FillArguments(format.toStdString(), args));
}

QString ListFindingText(const TListFinding& finding) {
    const std::string reason = TranslatedMessage(finding.Reason).toStdString();
    if (finding.Line <= 0) {
        if (finding.Value.empty()) return QString::fromStdString(reason);
        return TranslatedMessage(TMessage{MessageKind::ListFindingValue, {finding.Value, reason}});
    }
    const std::string line = std::to_string(finding.Line);
    if (finding.Column <= 0)
        return TranslatedMessage(
            TMessage{MessageKind::ListFindingInLine, {line, finding.Value, reason}});
    return TranslatedMessage(TMessage{
        MessageKind::ListFindingAt, {line, std::to_string(finding.Column), finding.Value, reason}});
}

QString ErrorText(const std::exception& error) {
    if (const auto* carried = dynamic_cast<const EMessageError*>(&error))
        return TranslatedMessage(carried->Message());
    return QString::fromStdString(error.what());
}
