#include "translations/MessageText.h"

#include <QCoreApplication>

QString TranslatedMessage(const TMessage& message) {
    const QString format = QCoreApplication::translate(MessageContext, MessageFormat(message.Kind));
    return QString::fromStdString(FillArguments(format.toStdString(), message.Args));
}

QString ErrorText(const std::exception& error) {
    if (const auto* carried = dynamic_cast<const EMessageError*>(&error))
        return TranslatedMessage(carried->Message());
    return QString::fromStdString(error.what());
}
