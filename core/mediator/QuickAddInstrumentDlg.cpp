/*
 * Implements a single frameless, always-on-top popup. The user types the start of an instrument's
 * symbol or name, picks from the matching instruments of one data provider, and the choice goes to
 * a receiver. Lists load lazily per provider into m_lists, and are reloaded on the main thread
 * after UpdateProvidersAssetsList marks a provider changed from any thread. Each text change
 * rebuilds the matches and re-lays out the popup. Painting, hit-testing and the scroll bar share
 * m_firstVisible and m_selected, and ShowAt fades in while OnOk or OnCancel fade out.
 */
#include "core/mediator/QuickAddInstrumentDlg.h"

#include "core/engine/BLProvidersManager.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/MovementBarDlg.h"
#include "platform/base/SafeAutoLock.h"
#include "platform/modules/ProviderBase.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QThread>
#include <QToolButton>
#include <QValidator>

#include <algorithm>
#include <memory>

namespace
{
const char* const kFile = "QuickAddInstrumentDlg.cpp";
// Fixed popup width in pixels. Both Layout and the refusal height depend on it.
constexpr int kWidth = 260;
// Holds the one popup GetInstance makes. DestroyInstance exchanges it with null, so a second call
// deletes nothing.
std::atomic<QuickAddInstrumentDlg*> s_instance{nullptr};

// Refuses a keystroke that leaves a text no instrument name begins.
class InstrumentNameValidator : public QValidator
{
public:
    // The popup is the validator's QObject parent, so the popup owns it.
    explicit InstrumentNameValidator(QuickAddInstrumentDlg& popup)
        : QValidator(&popup)
        , m_popup(popup)
    {
    }
    // Returns only Acceptable or Invalid, never Intermediate. Qt then drops a refused keystroke
    // and the field keeps its previous text.
    State validate(QString& input, int&) const override
    {
        if (m_popup.IsTextAcceptable(input))
            return Acceptable;
        // The field keeps its text; the user is told why the keystroke went nowhere once the
        // field has settled.
        QMetaObject::invokeMethod(&m_popup, [popup = &m_popup, refused = input] { popup->TellRefused(refused); },
                                  Qt::QueuedConnection);
        return Invalid;
    }

private:
    QuickAddInstrumentDlg& m_popup;
};

// Fills each service the caller left empty with the running program's own. The provider list, the
// default provider and its setter go through the mediator's providers manager, looked up on every
// call. Without a mediator or manager they give an empty list or null, or do nothing. Sleep blocks
// the calling thread.
QuickAddInstrumentDlg::Services RunningServices(QuickAddInstrumentDlg::Services services)
{
    auto manager = [] {
        AppMediator* mediator = AppMediator::Instance();
        return mediator ? mediator->GetProvidersManager() : nullptr;
    };
    if (!services.providers)
        services.providers = [manager] {
            BLProvidersManager* providers = manager();
            return providers ? providers->GetProviders() : std::vector<ProviderBase*>();
        };
    if (!services.defaultProvider)
        services.defaultProvider = [manager] {
            BLProvidersManager* providers = manager();
            return providers ? providers->GetDefaultProvider() : nullptr;
        };
    if (!services.setDefaultProvider)
        services.setDefaultProvider = [manager](ProviderBase* provider) {
            if (BLProvidersManager* providers = manager())
                providers->SetDefaultProvider(provider);
        };
    if (!services.sleep)
        services.sleep = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
    return services;
}
}

QuickAddInstrumentDlg& QuickAddInstrumentDlg::GetInstance()
{
    // Created on the first call with the running services; later calls return the same popup.
    if (!s_instance.load())
        s_instance = new QuickAddInstrumentDlg({});
    return *s_instance.load();
}

QuickAddInstrumentDlg* QuickAddInstrumentDlg::Existing()
{
    return s_instance.load();
}

void QuickAddInstrumentDlg::DestroyInstance()
{
    delete s_instance.exchange(nullptr);
}

// Starts fully transparent with a closed list. The name field gets the key filter, the validator
// and focus proxying. The provider starts as the default one, whose instruments load at once.
QuickAddInstrumentDlg::QuickAddInstrumentDlg(Services services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , Wnd(this)
    , m_services(RunningServices(std::move(services)))
    , m_name(new QLineEdit(this))
    , m_listButton(new QToolButton(this))
    , m_providerButton(new QToolButton(this))
    , m_scroll(new QScrollBar(Qt::Vertical, this))
    , m_refusal(new QLabel(this))
{
    // A caller-supplied setter replaces the window's own opacity. It is set here because it needs
    // the widget.
    if (!m_services.setOpacity)
        m_services.setOpacity = [this](double opacity) { setWindowOpacity(opacity); };
    setObjectName(QStringLiteral("QuickAddInstrumentDlg"));
    setMouseTracking(true);
    m_name->setObjectName(QStringLiteral("959"));
    m_name->setPlaceholderText(QStringLiteral("Symbol lub nazwa instrumentu"));
    m_name->setToolTip(QStringLiteral("Wpisz początek symbolu lub nazwy instrumentu i wybierz go z listy"));
    m_name->setValidator(new InstrumentNameValidator(*this));
    m_name->installEventFilter(this);
    // Focus given to the popup (by its drag bar, say) lands in the name field, as in a dialog.
    setFocusProxy(m_name);
    m_listButton->setObjectName(QStringLiteral("962"));
    m_listButton->setArrowType(Qt::DownArrow);
    m_listButton->setFocusPolicy(Qt::NoFocus);
    m_listButton->setToolTip(QStringLiteral("Pasujące instrumenty"));
    m_providerButton->setObjectName(QStringLiteral("961"));
    m_providerButton->setText(QStringLiteral("▾"));
    m_providerButton->setToolTip(QStringLiteral("Źródło danych"));
    m_providerButton->setFocusPolicy(Qt::NoFocus);
    m_scroll->setObjectName(QStringLiteral("37777"));
    m_scroll->setRange(0, kMaxRows);
    m_scroll->hide();
    m_refusal->setWordWrap(true);
    m_refusal->setContentsMargins(4, 2, 4, 4);
    m_refusal->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_refusal->hide();
    auto* top = new QHBoxLayout;
    top->setContentsMargins(2, 2, 2, 2);
    top->setSpacing(1);
    top->addWidget(m_name, 1);
    top->addWidget(m_listButton);
    top->addWidget(m_providerButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addStretch(1);
    // Any text change, typed or set in code, rebuilds the matches and keeps the list open or
    // closed as it was.
    connect(m_name, &QLineEdit::textChanged, this, [this] { SetExpanded(m_expanded); });
    // Only user edits clear a shown refusal; ShowAt clears it separately when it empties the
    // field.
    connect(m_name, &QLineEdit::textEdited, this, [this] {
        if (!m_refusal->isHidden())
        {
            m_refusal->clear();
            m_refusal->hide();
            Layout();
        }
    });
    connect(m_listButton, &QToolButton::clicked, this, [this] { SetExpanded(!m_expanded); });
    connect(m_providerButton, &QToolButton::clicked, this, &QuickAddInstrumentDlg::ChooseProviderFromMenu);
    // Scroll values are clamped to the last full page. With 30 matches and a kMaxRows of 10, the
    // first visible row ranges from 0 to 20.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) {
        m_firstVisible = std::clamp(value, 0, std::max(0, static_cast<int>(m_matches.size()) - kMaxRows));
        update();
    });
    SetCurrentProvider(m_services.defaultProvider());
    m_services.setOpacity(0.0);
    Layout();
    // Checked by UpdateProvidersAssetsList, so updates are ignored before construction completes
    // and once destruction begins.
    m_windowExists = true;
}

QuickAddInstrumentDlg::~QuickAddInstrumentDlg()
{
    m_windowExists = false;
}

// The list loads here so the validator, which only reads m_lists, can test text against the new
// provider.
void QuickAddInstrumentDlg::SetCurrentProvider(ProviderBase* provider)
{
    m_currentProvider = provider;
    if (provider)
        AssetsOf(provider);
}

// Loads the provider's list on first use and caches it. An empty list is asked for again on every
// call. A null provider keeps an empty entry under the null key.
const std::vector<Asset>& QuickAddInstrumentDlg::AssetsOf(ProviderBase* provider)
{
    std::vector<Asset>& assets = m_lists[provider];
    if (assets.empty() && provider)
        assets = provider->GetAllAssets();
    return assets;
}

// Empty text, a provider with no cached list, or an empty list accepts anything. Otherwise the
// text must begin some instrument name.
bool QuickAddInstrumentDlg::IsTextAcceptable(const QString& text) const
{
    if (text.isEmpty())
        return true;
    const auto found = m_lists.find(m_currentProvider);
    return found == m_lists.end() || found->second.empty() || AssetNameMatches::BeginsAnyName(found->second, text);
}

// Places the popup so the name field's top-left lands on point, or only the x when pointIsTop,
// with the popup's top at point.y. Stores the receiver, creates the movement bar once, and resets
// text, refusal, provider and list. A popup already visible is moved and reset without fading in
// again. The focused widget is kept so focus can return on closing.
void QuickAddInstrumentDlg::ShowAt(const QPoint& point, bool pointIsTop, const QuickAddAssetReceiver& receiver,
                                   QWidget* receiverHandle)
{
    m_focusAtShow = QApplication::focusWidget();
    const bool wasVisible = isVisible();
    const QPoint nameOffset = m_name->geometry().topLeft();
    move(point.x() - nameOffset.x(), pointIsTop ? point.y() : point.y() - nameOffset.y());
    if (!wasVisible)
        m_services.setOpacity(0.0);
    m_receiver = receiver;
    m_receiverHandle = receiverHandle;
    if (!m_bar)
        m_bar = new MovementBarDlg(this, {m_services.setBarOpacity, {}, {}, [this] { OnOk(); }, [this] { OnCancel(); }});
    show();
    raise();
    activateWindow();
    m_name->clear();
    m_refusal->clear();
    m_refusal->hide();
    SetCurrentProvider(m_services.defaultProvider());
    m_expanded = false;
    SetExpanded(false);
    m_name->setFocus(Qt::OtherFocusReason);
    PlaceBar();
    if (!wasVisible)
        FadeIn();
}

void QuickAddInstrumentDlg::Refuse(const QString& reason)
{
    show();
    raise();
    activateWindow();
    // 250 of 255, the level the fade-in ends on. The text is then selected, so the next keystroke
    // replaces it.
    m_services.setOpacity(250 / 255.0);
    SetExpanded(false);
    ShowReason(reason);
    m_name->selectAll();
    m_name->setFocus(Qt::OtherFocusReason);
}

void QuickAddInstrumentDlg::TellRefused(const QString& refused)
{
    // Nothing to tell when the popup is hidden or the field already holds the refused text.
    if (!isVisible() || m_name->text() == refused)
        return;
    ShowReason(QStringLiteral("Nie znaleziono instrumentu „%1”.").arg(refused));
}

void QuickAddInstrumentDlg::ShowReason(const QString& reason)
{
    m_refusal->setText(reason);
    m_refusal->show();
    Layout();
    PlaceBar();
}

QString QuickAddInstrumentDlg::GetRefusal() const
{
    return m_refusal->isHidden() ? QString() : m_refusal->text();
}

int QuickAddInstrumentDlg::RefusalHeight() const
{
    // The height the refusal label needs at the popup width, or 0 while hidden. Layout, ListRect
    // and the refusal geometry all depend on it.
    return m_refusal->isHidden() ? 0 : m_refusal->heightForWidth(kWidth);
}

// Eleven steps of 25, from 0 to 250, with 10 ms sleeps, block the calling thread for about 110 ms.
// The focus timer is then armed at 50 to watch whether focus leaves the popup.
void QuickAddInstrumentDlg::FadeIn()
{
    m_selected = 0;
    if (m_bar)
        m_bar->SetAlpha(0);
    for (int alpha = 0; alpha <= 250; alpha += 25)
    {
        m_services.setOpacity(alpha / 255.0);
        m_services.sleep(10);
    }
    SetTimer(kFocusTimer, 50);
}

// The focus timer stops first so it cannot cancel mid-fade. The bar fades from its own level: bar
// alpha 200 at step 125 becomes 200*125/255 = 98. Afterwards, focus returns to the widget that had
// it at ShowAt.
void QuickAddInstrumentDlg::FadeOut()
{
    KillTimer(kFocusTimer);
    const int barAlpha = m_bar ? m_bar->GetAlpha() : 0;
    for (int alpha = 250; alpha >= 0; alpha -= 25)
    {
        m_services.setOpacity(alpha / 255.0);
        if (m_bar)
            m_bar->SetAlpha(barAlpha * alpha / 255);
        m_services.sleep(10);
    }
    if (m_bar)
        m_bar->hide();
    hide();
    if (m_focusAtShow)
    {
        m_focusAtShow->activateWindow();
        m_focusAtShow->setFocus(Qt::OtherFocusReason);
    }
}

// Keeps the selection on the same displayed entry across a rebuild when the list was open and that
// entry still matches. Otherwise the first match is selected.
void QuickAddInstrumentDlg::BuildMatches()
{
    const QString previous = m_expanded && m_selected >= 0 && m_selected < static_cast<int>(m_matches.size())
                                 ? m_matches[static_cast<std::size_t>(m_selected)].display
                                 : QString();
    m_matches = m_currentProvider ? AssetNameMatches::Build(AssetsOf(m_currentProvider), m_name->text())
                                  : std::vector<AssetNameMatch>();
    m_selected = 0;
    for (std::size_t i = 0; i < m_matches.size(); ++i)
        if (!previous.isEmpty() && m_matches[i].display == previous)
            m_selected = static_cast<int>(i);
}

// An empty match list forces the list closed, whatever was asked. The scroll range covers the
// matches beyond one page, and setValue re-enters the valueChanged handler, which clamps again.
void QuickAddInstrumentDlg::SetExpanded(bool expanded)
{
    m_expanded = expanded;
    BuildMatches();
    if (m_matches.empty())
        m_expanded = false;
    KeepSelectionVisible();
    m_scroll->setRange(0, std::max(0, static_cast<int>(m_matches.size()) - kMaxRows));
    m_scroll->setValue(m_firstVisible);
    Layout();
    m_listButton->setArrowType(m_expanded ? Qt::UpArrow : Qt::DownArrow);
}

int QuickAddInstrumentDlg::TopRowHeight() const
{
    // The name field's height plus the 2-pixel top and bottom layout margins.
    return m_name->sizeHint().height() + 4;
}

// Height is the name row, plus the shown rows with 2 pixels of border, plus the refusal. With a
// kMaxRows of 10 and 20-pixel rows, 25 matches give a 202-pixel list and a scroll bar; 3 matches
// give 62 pixels and no bar.
void QuickAddInstrumentDlg::Layout()
{
    const int topHeight = TopRowHeight();
    const int rows = m_expanded ? std::min(kMaxRows, static_cast<int>(m_matches.size())) : 0;
    const int listHeight = rows > 0 ? rows * RowHeight() + 2 : 0;
    const int refusalHeight = RefusalHeight();
    setFixedSize(kWidth, topHeight + listHeight + refusalHeight);
    m_refusal->setGeometry(0, topHeight + listHeight, kWidth, refusalHeight);
    const bool scroll = m_expanded && static_cast<int>(m_matches.size()) > kMaxRows;
    const int scrollWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_scroll->setGeometry(kWidth - scrollWidth - 1, topHeight + 1, scrollWidth, std::max(0, listHeight - 2));
    m_scroll->setVisible(scroll);
    update();
}

// Scrolls by the least amount that keeps m_selected on the visible page. With a page of 10, first
// row 0 and selection 12, the first row becomes 3.
void QuickAddInstrumentDlg::KeepSelectionVisible()
{
    if (static_cast<int>(m_matches.size()) <= kMaxRows)
        m_firstVisible = 0;
    else if (m_selected < m_firstVisible)
        m_firstVisible = m_selected;
    else if (m_selected >= m_firstVisible + kMaxRows)
        m_firstVisible = m_selected - kMaxRows + 1;
    m_firstVisible = std::clamp(m_firstVisible, 0, std::max(0, static_cast<int>(m_matches.size()) - kMaxRows));
}

// Arrow and page keys move the selection by one row or one page, clamped to the matches. With the
// list closed, only Down opens it and the other keys are swallowed. Any other key returns false
// and reaches the field.
bool QuickAddInstrumentDlg::OnNameKey(int key)
{
    int step = 0;
    switch (key)
    {
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_PageUp:
        step = -kMaxRows;
        break;
    case Qt::Key_PageDown:
        step = kMaxRows;
        break;
    default:
        return false;
    }
    if (!m_expanded)
    {
        if (key == Qt::Key_Down)
            SetExpanded(true);
        return true;
    }
    m_selected = std::clamp(m_selected + step, 0, std::max(0, static_cast<int>(m_matches.size()) - 1));
    KeepSelectionVisible();
    m_scroll->setValue(m_firstVisible);
    update();
    return true;
}

// With matches, the selected one is taken from the provider's list by its index. With none, a new
// instrument is built from the typed text with all parameters. The provider used becomes the
// default for next time.
void QuickAddInstrumentDlg::OnOk()
{
    // An empty field with a closed list names nothing the user has seen: the first instrument
    // would be chosen unseen.
    if (m_currentProvider && m_name->text().isEmpty() && !m_expanded && !AssetsOf(m_currentProvider).empty())
    {
        ShowReason(QStringLiteral("Wpisz symbol lub nazwę instrumentu."));
        m_name->setFocus(Qt::OtherFocusReason);
        return;
    }
    FadeOut();
    if (m_currentProvider && m_receiverHandle)
    {
        Asset asset;
        if (m_matches.empty())
            asset = Asset(m_currentProvider, QString(), m_name->text(), m_name->text(), QString(),
                          AssetParams(AssetParams::kAll));
        else
            asset = AssetsOf(m_currentProvider)[m_matches[static_cast<std::size_t>(m_selected)].assetIndex];
        // A receiver window takes priority over the callback. Nothing is delivered without a
        // receiver handle.
        if (m_receiverWindow)
        {
            m_chosenAsset = asset;
            // Cleared before the message is sent, so the window is notified once; it reads the
            // choice from m_chosenAsset.
            QPointer<QWidget> window = m_receiverWindow;
            m_receiverWindow = nullptr;
            if (auto* wnd = dynamic_cast<Wnd*>(window.data()))
                wnd->SendMessage(WM_QUICK_ADD_ASSET_CHOSEN);
        }
        else if (m_receiver)
        {
            m_receiver(m_receiverHandle, asset);
        }
    }
    // Without a current provider the default one stays as it is.
    if (m_currentProvider)
        m_services.setDefaultProvider(m_currentProvider);
}

// Forgets both receivers, so a later OnOk before a new ShowAt reaches nobody. Escape with the list
// open only closes the list; with it closed, the popup fades out.
void QuickAddInstrumentDlg::OnCancel()
{
    QPointer<QWidget> noted = QApplication::focusWidget();
    m_receiverWindow = nullptr;
    m_receiver = nullptr;
    if (m_expanded)
        SetExpanded(false);
    else
        FadeOut();
    // A widget outside the popup that held focus at cancel gets focus back after FadeOut's own
    // restore.
    if (noted && noted != m_focusAtShow && !isAncestorOf(noted))
    {
        noted->activateWindow();
        noted->setFocus(Qt::OtherFocusReason);
    }
}

bool QuickAddInstrumentDlg::OwnsFocus() const
{
    QWidget* focus = QApplication::focusWidget();
    // Having no focus widget counts as owned, and so do the movement bar and its children.
    return !focus || focus == this || isAncestorOf(focus) || (m_bar && (focus == m_bar || m_bar->isAncestorOf(focus)));
}

void QuickAddInstrumentDlg::PlaceBar()
{
    if (!m_bar)
        return;
    // The bar sits above the name row, not the whole popup, so it stays put when the list opens.
    m_bar->PlaceAbove(QRect(pos(), QSize(width(), TopRowHeight())));
    m_bar->show();
}

// Marks the provider under the lock and defers the reload to the list timer. Providers marked
// before it fires are gathered into one set.
void QuickAddInstrumentDlg::UpdateProvidersAssetsList(ProviderBase* provider)
{
    if (!m_windowExists || !provider)
        return;
    {
        SafeAutoLock lock(m_updateLock, "QuickAddInstrumentDlg::UpdateProvidersAssetsList", kFile);
        m_toRefill.insert(provider);
    }
    // Timers belong to the main thread: the restart is queued there.
    QMetaObject::invokeMethod(this, [this] { SetTimer(kListTimer, 50); }, Qt::QueuedConnection);
}

// Swaps the pending set out under the lock, then reloads each provider's full list, replacing the
// cache even when the new list is empty. Finally it rebuilds the matches with the list's open
// state unchanged.
void QuickAddInstrumentDlg::RefillChangedProviders()
{
    std::set<ProviderBase*> providers;
    {
        SafeAutoLock lock(m_updateLock, "QuickAddInstrumentDlg::RefillChangedProviders", kFile);
        providers.swap(m_toRefill);
    }
    // Read outside the lock: a provider that reports again while it lists cannot deadlock.
    for (ProviderBase* provider : providers)
        m_lists[provider] = provider->GetAllAssets();
    KillTimer(kListTimer);
    SetExpanded(m_expanded);
}

void QuickAddInstrumentDlg::OnTimer(std::uint32_t id)
{
    // The focus timer cancels once focus is outside both the popup and its bar.
    if (id == kFocusTimer && !OwnsFocus())
        OnCancel();
    else if (id == kListTimer)
        RefillChangedProviders();
}

// Each provider's pointer rides in its action's data; picking one switches the provider, loads its
// list and rebuilds the matches. A dismissed menu changes nothing. Focus returns to the name field
// either way.
void QuickAddInstrumentDlg::ChooseProviderFromMenu()
{
    QMenu menu(this);
    for (ProviderBase* provider : m_services.providers())
    {
        QAction* action = menu.addAction(provider->GetName());
        action->setCheckable(true);
        action->setChecked(provider == m_currentProvider);
        action->setData(QVariant::fromValue(static_cast<void*>(provider)));
    }
    if (QAction* chosen = menu.exec(m_providerButton->mapToGlobal(m_providerButton->rect().bottomLeft())))
    {
        SetCurrentProvider(static_cast<ProviderBase*>(chosen->data().value<void*>()));
        SetExpanded(m_expanded);
    }
    m_name->setFocus(Qt::OtherFocusReason);
}

void QuickAddInstrumentDlg::ForwardWheelFrom(QWidget* window)
{
    // That window's wheel events then reach eventFilter, which scrolls the list.
    if (window)
        window->installEventFilter(this);
}

bool QuickAddInstrumentDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Wheel events from any watched window other than the name field scroll the list only while
    // the popup is visible, active and scrollable. Otherwise they pass on.
    if (watched != m_name && event->type() == QEvent::Wheel)
    {
        if (!isVisible() || !isActiveWindow() || !m_scroll->isVisible())
            return false;
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    if (watched == m_name && event->type() == QEvent::KeyPress)
    {
        auto* key = static_cast<QKeyEvent*>(event);
        // On the name field, Return or Enter confirms, Escape cancels, and navigation keys go to
        // OnNameKey.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        {
            OnOk();
            return true;
        }
        if (key->key() == Qt::Key_Escape)
        {
            OnCancel();
            return true;
        }
        if (OnNameKey(key->key()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

int QuickAddInstrumentDlg::RowHeight() const
{
    // The system font's height plus 4 pixels. Layout, RowAt and paintEvent share it so the rows
    // line up.
    return QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height() + 4;
}

QRect QuickAddInstrumentDlg::ListRect() const
{
    // The list lies below the name field, above the refusal, and left of the scroll bar when the
    // bar shows.
    const int top = m_name->geometry().bottom() + 4;
    QRect list(0, top, width(), height() - top - RefusalHeight());
    if (m_scroll->isVisible())
        list.setRight(m_scroll->geometry().left() - 1);
    return list;
}

// Maps a point to a match index, or -1 when the list is closed, the point is outside it, or the
// point falls below the last match. With 20-pixel rows, first visible row 5 and y 45 pixels below
// the list top, the row is 5 + 44/20 = 7.
int QuickAddInstrumentDlg::RowAt(const QPoint& pos) const
{
    const QRect list = ListRect();
    if (!m_expanded || !list.contains(pos))
        return -1;
    const int row = m_firstVisible + (pos.y() - list.top() - 1) / RowHeight();
    return row < static_cast<int>(m_matches.size()) ? row : -1;
}

// Each display string is split at its first newline. The part before it is drawn left-aligned in
// the row's text colour; the rest is right-aligned in grey.
void QuickAddInstrumentDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.window());
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_expanded)
        return;
    const QRect list = ListRect();
    painter.fillRect(list.adjusted(1, 0, -1, -1), Qt::white);
    painter.setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    const int rowHeight = RowHeight();
    // Keeps the right-aligned text clear of the cell's right edge by a quarter row plus one pixel.
    const int margin = rowHeight / 4 + 1;
    const QColor selection = colours.color(QPalette::Highlight);
    const QColor selectedText = colours.color(QPalette::HighlightedText);
    for (int row = 0; row < kMaxRows && m_firstVisible + row < static_cast<int>(m_matches.size()); ++row)
    {
        const int index = m_firstVisible + row;
        const QRect cell(list.left() + 2, list.top() + 1 + row * rowHeight, list.width() - 2 - margin, rowHeight);
        QColor text = colours.color(QPalette::Text);
        if (index == m_selected)
        {
            painter.fillRect(cell, selection);
            text = selectedText;
        }
        else if (index == m_hover)
        {
            // A hovered row gets a tint halfway between the highlight colour and white, with text
            // at half the highlighted-text colour.
            painter.fillRect(cell, QColor((selection.red() + 255) / 2, (selection.green() + 255) / 2, (selection.blue() + 255) / 2));
            text = QColor(selectedText.red() / 2, selectedText.green() / 2, selectedText.blue() / 2);
        }
        const QString& display = m_matches[static_cast<std::size_t>(index)].display;
        const qsizetype split = display.indexOf(QLatin1Char('\n'));
        const QRect textRect = cell.adjusted(2, 2, 0, 0);
        painter.setPen(text);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, display.left(split));
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawText(textRect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, display.mid(split + 1));
    }
}

void QuickAddInstrumentDlg::mouseMoveEvent(QMouseEvent* event)
{
    // Moving without the left button clears a pending press. Only a press followed by a release,
    // both on rows, can choose.
    if (!(event->buttons() & Qt::LeftButton))
        m_pressed = false;
    const int hover = RowAt(event->position().toPoint());
    if (hover != m_hover)
    {
        m_hover = hover;
        update();
    }
}

void QuickAddInstrumentDlg::mousePressEvent(QMouseEvent* event)
{
    // Focus stays in the name field even after a click in the list.
    m_name->setFocus(Qt::MouseFocusReason);
    m_pressed = RowAt(event->position().toPoint()) >= 0;
}

void QuickAddInstrumentDlg::mouseReleaseEvent(QMouseEvent* event)
{
    const int row = RowAt(event->position().toPoint());
    // The press and the release need not be on the same row. The row under the release is selected
    // and confirmed.
    if (!m_pressed || row < 0)
        return;
    m_pressed = false;
    m_selected = row;
    OnOk();
}

void QuickAddInstrumentDlg::wheelEvent(QWheelEvent* event)
{
    if (!m_scroll->isVisible())
        return;
    // Scrolls one row per wheel event, however far the wheel turned.
    m_scroll->setValue(m_scroll->value() + (event->angleDelta().y() > 0 ? -1 : 1));
}
