#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include "app/window/W_UnitConvert.h"

// The dialog is answered by hooks instead of a modal loop; every error that
// would reach the error box is collected in `errors`.
class UnitConvertTest : public QObject {
    Q_OBJECT

private:
    using Answer = std::function<void(TForm_UnitConvert&)>;

    // Sets what the "user" does in the dialog; the dialog's own buttons and
    // keys decide how it closes.
    void AnswerWith(Answer answer) {
        dialogRuns = 0;
        unitConvertHooks().runDialog = [this, answer](TForm_UnitConvert& dialog) {
            ++dialogRuns;
            answer(dialog);
            return dialog.result();
        };
    }

    // Puts a whole text in at once, as pasting over a selection would;
    // typing it key by key would pass through half-typed numbers.
    static void Paste(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        edit->insert(text);
    }

    UnitConvertHooks savedHooks;
    QStringList errors;
    int dialogRuns = 0;

private slots:
    void init() {
        savedHooks = unitConvertHooks();
        errors.clear();
        unitConvertHooks().showError = [this](QWidget*, const QString& message) {
            errors.append(message);
        };
    }
    void cleanup() { unitConvertHooks() = savedHooks; }

    void opensWithTheValueInMillimetres_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("dots");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("points");
        QTest::newRow("600 dpi, 1200 dots") << 600 << 1200.0 << "50.80"
                                            << "1200";
        QTest::newRow("600 dpi, 1201 dots") << 600 << 1201.0 << "50.84"
                                            << "1201";
        QTest::newRow("no printer, 100 dots") << 254 << 100.0 << "10.00"
                                              << "100";
        QTest::newRow("zero") << 600 << 0.0 << "0.00"
                              << "0";
        // The count comes from the unrounded millimetres, not from "0.00".
        QTest::newRow("finer than the shown decimals") << 7200 << 1.0 << "0.00"
                                                       << "1";
    }
    void opensWithTheValueInMillimetres() {
        QFETCH(int, dpi);
        QFETCH(double, dots);
        QFETCH(QString, value);
        QFETCH(QString, points);
        TForm_UnitConvert dialog(dots, dpi);
        QCOMPARE(dialog.LabeledEdit_Dpi->text(), QString::number(dpi));
        QCOMPARE(dialog.LabeledEdit_Value->text(), value);
        QCOMPARE(dialog.LabeledEdit_Points->text(), points);
        QVERIFY(dialog.RadioButton_MM->isChecked());
        QVERIFY(errors.isEmpty());
    }

    void countsDotsForTheTypedValue_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("points");
        QTest::newRow("50.80 read again as centimetres") << 600 << QString() << 1 << "12000";
        QTest::newRow("2 inches") << 600 << "2" << 2 << "1200";
        QTest::newRow("1 mm without a printer") << 254 << "1" << 0 << "10";
        QTest::newRow("1.5 cm") << 300 << "1.5" << 1 << "177";
        QTest::newRow("half goes to even, down") << 1 << "2.5" << 2 << "2";
        QTest::newRow("half goes to even, up") << 1 << "1.5" << 2 << "2";
        QTest::newRow("negative half to even") << 1 << "-2.5" << 2 << "-2";
        QTest::newRow("small negative is plain zero") << 1 << "-0.4" << 2 << "0";
        QTest::newRow("blanks around the number") << 600 << " 2 " << 2 << "1200";
        QTest::newRow("empty value") << 600 << QString("") << 0 << "0";
    }
    void countsDotsForTheTypedValue() {
        QFETCH(int, dpi);
        QFETCH(QString, typed);
        QFETCH(int, unit);
        QFETCH(QString, points);
        TForm_UnitConvert dialog(1200, dpi);
        const QList<QRadioButton*> buttons{dialog.RadioButton_MM, dialog.RadioButton_CM,
                                           dialog.RadioButton_INCH};
        buttons[unit]->click();
        if (!typed.isNull()) Paste(dialog.LabeledEdit_Value, typed);
        QCOMPARE(dialog.LabeledEdit_Points->text(), points);
        QVERIFY(buttons[unit]->isChecked());
        QVERIFY(errors.isEmpty());
    }

    void clickingTheCheckedUnitKeepsAnOverwrittenCount() {
        TForm_UnitConvert dialog(1200, 600);
        dialog.LabeledEdit_Points->setText("777");
        dialog.RadioButton_MM->click();
        QCOMPARE(dialog.LabeledEdit_Points->text(), QString("777"));
    }

    void theWholeExampleWritesTheCountIntoTheField() {
        QLineEdit field("1200");
        AnswerWith([](TForm_UnitConvert& dialog) {
            QCOMPARE(dialog.LabeledEdit_Value->text(), QString("50.80"));
            dialog.RadioButton_CM->click();
            QCOMPARE(dialog.LabeledEdit_Points->text(), QString("12000"));
            dialog.RadioButton_INCH->click();
            Paste(dialog.LabeledEdit_Value, "2");
            QCOMPARE(dialog.LabeledEdit_Points->text(), QString("1200"));
            Paste(dialog.LabeledEdit_Value, "3");
            dialog.BitBtn1->click();
        });
        ShowUnitConvert(&field, 600, nullptr);
        QCOMPARE(dialogRuns, 1);
        QCOMPARE(field.text(), QString("1800"));
        QVERIFY(errors.isEmpty());
    }

    void okReturnsWhatTheCountFieldHolds_data() {
        QTest::addColumn<QString>("typedValue");
        QTest::addColumn<QString>("typedCount");
        QTest::addColumn<QString>("field");
        QTest::newRow("emptied value") << QString("") << QString() << "0";
        QTest::newRow("count typed over") << QString() << "4321"
                                          << "4321";
        QTest::newRow("negative count") << QString() << "-5"
                                        << "-5";
    }
    void okReturnsWhatTheCountFieldHolds() {
        QFETCH(QString, typedValue);
        QFETCH(QString, typedCount);
        QFETCH(QString, field);
        QLineEdit edit("1200");
        AnswerWith([&](TForm_UnitConvert& dialog) {
            if (!typedValue.isNull()) Paste(dialog.LabeledEdit_Value, typedValue);
            if (!typedCount.isNull()) Paste(dialog.LabeledEdit_Points, typedCount);
            dialog.BitBtn1->click();
        });
        ShowUnitConvert(&edit, 600, nullptr);
        QCOMPARE(edit.text(), field);
        QVERIFY(errors.isEmpty());
    }

    void cancelLeavesTheFieldAsItWas_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("cancel button") << false;
        QTest::newRow("Escape key") << true;
    }
    void cancelLeavesTheFieldAsItWas() {
        QFETCH(bool, escape);
        QLineEdit field("1200");
        AnswerWith([&](TForm_UnitConvert& dialog) {
            Paste(dialog.LabeledEdit_Value, "9");
            if (escape) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                dialog.BitBtn2->click();
            }
        });
        ShowUnitConvert(&field, 600, nullptr);
        QCOMPARE(dialogRuns, 1);
        QCOMPARE(field.text(), QString("1200"));

        double value = 1200;
        QVERIFY(!ShowUnitConvert(value, 600, nullptr));
        QCOMPARE(value, 1200.0);
    }

    void fieldThatCannotBeConvertedOpensNoDialog_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "abc" << 600 << "'abc' is not a valid floating point value";
        QTest::newRow("empty") << "" << 600 << "'' is not a valid floating point value";
        QTest::newRow("infinity") << "inf" << 600 << "'inf' is not a valid floating point value";
        QTest::newRow("zero resolution") << "100" << 0 << "Floating point division by zero";
    }
    void fieldThatCannotBeConvertedOpensNoDialog() {
        QFETCH(QString, text);
        QFETCH(int, dpi);
        QFETCH(QString, message);
        QLineEdit field(text);
        AnswerWith([](TForm_UnitConvert& dialog) { dialog.BitBtn1->click(); });
        ShowUnitConvert(&field, dpi, nullptr);
        QCOMPARE(dialogRuns, 0);
        QCOMPARE(errors, QStringList{message});
        QCOMPARE(field.text(), text);
    }

    void halfTypedNumberIsReportedOnceAndKeepsTheCount() {
        TForm_UnitConvert dialog(1200, 600);
        dialog.RadioButton_INCH->click();
        dialog.LabeledEdit_Value->selectAll();
        QTest::keyClicks(dialog.LabeledEdit_Value, "-");
        QCOMPARE(errors, QStringList{"'-' is not a valid floating point value"});
        QCOMPARE(dialog.LabeledEdit_Points->text(), QString("30480"));
        QTest::keyClicks(dialog.LabeledEdit_Value, "1");
        QCOMPARE(errors.size(), 1);
        QCOMPARE(dialog.LabeledEdit_Points->text(), QString("-600"));
        QCOMPARE(dialog.result(), 0);
    }

    void countThatIsNoIntegerFailsOnOk_data() {
        QTest::addColumn<QString>("typedValue");
        QTest::addColumn<QString>("typedCount");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters in the count") << QString() << "12x"
                                              << "'12x' is not a valid integer value";
        QTest::newRow("count beyond 32 bits")
            << "1e10" << QString() << "'10000000000' is not a valid integer value";
    }
    void countThatIsNoIntegerFailsOnOk() {
        QFETCH(QString, typedValue);
        QFETCH(QString, typedCount);
        QFETCH(QString, message);
        QLineEdit field("1200");
        AnswerWith([&](TForm_UnitConvert& dialog) {
            dialog.RadioButton_INCH->click();
            if (!typedValue.isNull()) Paste(dialog.LabeledEdit_Value, typedValue);
            if (!typedCount.isNull()) Paste(dialog.LabeledEdit_Points, typedCount);
            dialog.BitBtn1->click();
        });
        ShowUnitConvert(&field, 1, nullptr);
        QCOMPARE(errors, QStringList{message});
        QCOMPARE(field.text(), QString("1200"));
    }
};

QTEST_MAIN(UnitConvertTest)
#include "UnitConvertTest.moc"
