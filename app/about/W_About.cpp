/*
 * Builds a fixed-size About dialog by hand, with pixel positions instead of Qt layouts. The
 * constructor places the child widgets, starts the scrolling line of thanks, then widens the
 * window if a translated line or the caption needs more than the designed width. FormCreate runs
 * last and puts the version into Label2 and the application title into the caption. A link the
 * desktop cannot open is passed on from TkqLabel::openFailed as LinkFailed.
 */
#include "app/about/W_About.h"

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <initializer_list>

#include "app/about/kqCtrls.h"
#include "app/window/ApplicationTitle.h"
#include "app/window/ErrorBox.h"

namespace {

// Who makes the program and where to reach them.
struct MakerDetails {
    // QT_TRANSLATE_NOOP only marks the text for extraction; tr() in the constructor looks it up at
    // run time, so the context given here must stay the class name, TWin_About.
    static constexpr const char* Product = QT_TRANSLATE_NOOP("TWin_About", "Tarrowby 条码批量打印");
    static constexpr const char* Version = "2.6";
    static constexpr const char* Author =
        QT_TRANSLATE_NOOP("TWin_About", "作        者：Tarrowby 开发者");
    static constexpr const char* Maker =
        QT_TRANSLATE_NOOP("TWin_About", "出品单位：Tarrowby 项目组");
    static constexpr const char* Telephone =
        QT_TRANSLATE_NOOP("TWin_About", "联系电话：暂无，请来信联系");
    static constexpr const char* Email = "tarrowby@example.org";
    static constexpr const char* WebSite = "https://tarrowby.example.org";
    static constexpr const char* Messaging = QT_TRANSLATE_NOOP("TWin_About", "即时通讯：暂无");
};

constexpr int DesignWidth = 359;
// Room right of the longest line.
constexpr int LineMargin = 12;

const char* const ThanksLine =
    QT_TRANSLATE_NOOP("TWin_About", "感谢您使用本软件，您有什么要求，请告诉我们！");

QFont ArialPixels(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    return font;
}

// No layout sizes the label, so adjustSize() fits it to its caption; the constructor later reads
// that geometry to find the window's width.
QLabel* PlacedLabel(const QString& caption, int x, int y, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// The caption carries a prefix before the address, so the bare address goes into setUsedValue();
// TkqLabel::Target() would otherwise fall back to the whole caption. The stay font and colour show
// under the mouse, not at rest.
TkqLabel* LinkLabel(const QString& caption, TLabelUsed used, const QString& target, int y,
                    QWidget* parent) {
    auto* label = new TkqLabel(parent);
    label->setText(caption);
    label->setLabelUsed(used);
    label->setUsedValue(target);
    QFont hover = ArialPixels(12);
    hover.setUnderline(true);
    label->setStayFont(hover);
    label->setStayColor(Qt::blue);
    label->move(72, y);
    label->adjustSize();
    return label;
}

}  // namespace

TWin_About::TWin_About(QWidget* parent) : QDialog(parent) {
    // Registers the icon resources explicitly, which matters when they are linked from a static
    // library; it has to come before the ":/icons" path is read below.
    Q_INIT_RESOURCE(icons);
    setWindowTitle(tr("关于"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(ArialPixels(12));

    Image1 = new QLabel(this);
    Image1->setGeometry(8, 8, 49, 49);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QIcon(QStringLiteral(":/icons/tarrowby.svg")).pixmap(QSize(49, 49)));

    Label1 = new QLabel(tr(MakerDetails::Product), this);
    QFont heading;
    heading.setFamilies({QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi"),
                         QStringLiteral("AR PL UKai CN"), QStringLiteral("WenQuanYi Micro Hei")});
    heading.setPixelSize(19);
    heading.setBold(true);
    Label1->setFont(heading);
    Label1->move(96, 16);
    Label1->adjustSize();

    Label2 = PlacedLabel(QString(), 72, 48, this);
    Label3 = PlacedLabel(tr(MakerDetails::Author), 72, 72, this);
    Label4 = PlacedLabel(tr(MakerDetails::Maker), 72, 96, this);
    Label5 = PlacedLabel(tr(MakerDetails::Telephone), 72, 120, this);
    const QString email = QString::fromUtf8(MakerDetails::Email);
    kqLabel1 = LinkLabel(tr("电子邮件：") + email, luEmail, email, 144, this);
    const QString site = QString::fromUtf8(MakerDetails::WebSite);
    kqLabel2 = LinkLabel(tr("网站地址：") + site, luHttp, site, 168, this);
    connect(kqLabel1, &TkqLabel::openFailed, this, &TWin_About::LinkFailed);
    connect(kqLabel2, &TkqLabel::openFailed, this, &TWin_About::LinkFailed);
    Label6 = PlacedLabel(tr(MakerDetails::Messaging), 72, 192, this);

    kqScrollPanel1 = new TkqScrollPanel(this);
    kqScrollPanel1->setGeometry(0, 208, 361, 25);
    kqScrollPanel1->setFont(ArialPixels(12));
    QPalette red = kqScrollPanel1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    kqScrollPanel1->setPalette(red);
    kqScrollPanel1->setScrollStrings({tr(ThanksLine)});
    // The panel starts with index -1, for which no line is drawn or moved, so one has to be
    // chosen. At one pixel per 50 ms tick the text moves about 20 pixels a second.
    kqScrollPanel1->setNext(0);
    kqScrollPanel1->setInterval(50);
    kqScrollPanel1->setScrolled(true);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(0, 240, 361, 2);

    BitBtn1 =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("关闭(&C)"), this);
    BitBtn1->setGeometry(130, 248, 89, 25);
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    // The designed 359 pixels, or as wide as the longest line needs in the
    // language shown.
    int width = DesignWidth;
    // QRect::right() is x + width - 1, hence the + 1. A label at x 72 that is 300 wide has right()
    // 371, giving 371 + 1 + 12 = 384, so the window grows from 359 to 384.
    for (const QWidget* line : std::initializer_list<const QWidget*>{
             Label1, Label2, Label3, Label4, Label5, kqLabel1, kqLabel2, Label6})
        width = std::max(width, line->geometry().right() + 1 + LineMargin);
    // Measures the caption as FormCreate will set it, before it is set.
    width = std::max(width, CaptionRoom(windowTitle() + QStringLiteral(" - ") + ApplicationTitle));
    kqScrollPanel1->setGeometry(0, 208, width + 2, 25);
    Bevel1->setGeometry(0, 240, width + 2, 2);
    BitBtn1->move((width - BitBtn1->width()) / 2, 248);
    setFixedSize(width, 277);
    // Centring needs the final size, so it follows setFixedSize().
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    FormCreate();
}

// Appends to the current window title, so a second call would add the application title twice.
void TWin_About::FormCreate() {
    Label2->setText(tr("版        本：V%1").arg(QString::fromUtf8(MakerDetails::Version)));
    Label2->adjustSize();
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + ApplicationTitle);
}
