// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureListModel.h"

#include "BitmapImage.h"
#include "DurationText.h"
#include "FigureNameText.h"

#include <algorithm>
#include <cstring>

namespace {

// Enough thumbnails for several screens of the grid in either direction.
constexpr int ThumbnailCacheSize = 2000;

// A quick fingerprint of a record, so the walk over a large puzzle need not compare 70-byte
// keys.
std::uint64_t Fingerprint(const std::uint8_t* record)
{
    constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15ULL;
    constexpr int Shift = 29;
    std::uint64_t hash = 0;
    std::size_t offset = 0;
    // Words are read with memcpy, so the record needs no alignment. They are read in native byte
    // order; fingerprints are only compared within one run. Equal records always give equal
    // fingerprints, but different records may collide, so a hit is confirmed with Find.
    for (; offset + sizeof(std::uint64_t) <= quadrel::FigureSize; offset += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, record + offset, sizeof word);
        hash = (hash ^ word) * Multiplier;
        hash ^= hash >> Shift;
    }
    for (; offset < quadrel::FigureSize; ++offset)
        hash = (hash ^ record[offset]) * Multiplier;
    return hash;
}

} // namespace

// names_ is kept only with exactly one entry per figure; otherwise the model has no names and no
// series. Series are collected in order of first appearance, without duplicates and without empty
// ones.
FigureListModel::FigureListModel(const quadrel::FigureStore& figures,
    const quadrel::Progress& progress, std::vector<quadrel::FigureName> names, QObject* parent)
    : QAbstractListModel(parent)
    , figures_(figures)
    , figureCount_(figures.FigureCount())
    , progress_(progress)
    , names_(std::move(names))
    , thumbnailCache_(ThumbnailCacheSize)
{
    if (std::ssize(names_) != figureCount_)
        names_.clear();
    for (const quadrel::FigureName& name : names_) {
        const QString series = QString::fromStdString(name.Series);
        if (!series.isEmpty() && !series_.contains(series))
            series_.append(series);
    }
    CountSolved();
}

void FigureListModel::CountSolved()
{
    solvedCount_ = 0;
    // With no saved progress there is nothing to count.
    if (progress_.Figures().empty())
        return;
    // One bit per fingerprint bucket: almost every record of a large puzzle is passed over
    // after one bit test, and only a set bit asks the progress itself.
    constexpr int BucketBits = 16;
    constexpr int BitsPerWord = 64;
    constexpr int FingerprintBits = 64;
    // The 2^16 bucket bits are packed into 1024 64-bit words, and a bucket is the top 16 bits of a
    // fingerprint. Example: bucket 1000 is bit 40 of word 15.
    std::vector<std::uint64_t> buckets((std::size_t { 1 } << BucketBits) / BitsPerWord);
    const auto bucketOf = [](std::uint64_t fingerprint) {
        return static_cast<std::size_t>(fingerprint >> (FingerprintBits - BucketBits));
    };
    for (const auto& [key, figure] : progress_.Figures()) {
        const std::size_t bucket = bucketOf(Fingerprint(key.data()));
        buckets[bucket / BitsPerWord] |= std::uint64_t { 1 } << (bucket % BitsPerWord);
    }
    solved_.assign(static_cast<std::size_t>(figureCount_), false);
    const std::uint8_t* record = figures_.Bytes().data();
    // Records are walked in place, FigureSize bytes apart and in figure order. A clear bucket bit
    // proves that the record is not in the progress.
    for (int figure = 0; figure < figureCount_; ++figure, record += quadrel::FigureSize) {
        const std::size_t bucket = bucketOf(Fingerprint(record));
        if ((buckets[bucket / BitsPerWord] & (std::uint64_t { 1 } << (bucket % BitsPerWord))) == 0)
            continue;
        quadrel::FigureKey key;
        std::memcpy(key.data(), record, key.size());
        if (progress_.Find(key)) {
            solved_[static_cast<std::size_t>(figure)] = true;
            ++solvedCount_;
        }
    }
}

// Only column 0 of the flat, unparented list exists.
QModelIndex FigureListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= rowCount())
        return {};
    return createIndex(row, column);
}

int FigureListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // With no filter active, rows map one to one onto figures and rows_ stays empty.
    return narrowed_ ? static_cast<int>(rows_.size()) : figureCount_;
}

int FigureListModel::FigureAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    return narrowed_ ? rows_[static_cast<std::size_t>(row)] : row;
}

QModelIndex FigureListModel::IndexOfFigure(int figure) const
{
    if (figure < 0 || figure >= figureCount_)
        return {};
    // Refilter fills rows_ in ascending figure order, so a binary search finds the row. A figure
    // the filter hides gives an invalid index.
    if (!narrowed_)
        return index(figure);
    const auto found = std::lower_bound(rows_.begin(), rows_.end(), figure);
    if (found == rows_.end() || *found != figure)
        return {};
    return index(static_cast<int>(found - rows_.begin()));
}

// The solved_ table answers first, so unsolved figures never reach a lookup. Solved ones are
// looked up by the bytes of their record.
const quadrel::FigureProgress* FigureListModel::ProgressOf(int figure) const
{
    if (!IsSolved(figure))
        return nullptr;
    quadrel::FigureKey key;
    std::memcpy(key.data(), figures_.Bytes().data() + std::size_t(figure) * quadrel::FigureSize,
        key.size());
    return progress_.Find(key);
}

bool FigureListModel::IsSolved(int figure) const
{
    return figure >= 0 && static_cast<std::size_t>(figure) < solved_.size()
        && solved_[static_cast<std::size_t>(figure)];
}

QString FigureListModel::Name(int figure) const
{
    // With names present, the figure must be in range, since the entry is indexed without a check.
    if (names_.empty())
        return {};
    return ShownFigureName(names_[static_cast<std::size_t>(figure)].Name);
}

QString FigureListModel::AccessibleText(int figure) const
{
    // Numbers are shown 1-based, so figure 0 reads as 1, followed by its name if it has one. Then
    // comes ", solved in H:mm:ss" or ", not solved".
    QString text = QString::number(figure + 1);
    const QString name = Name(figure);
    if (!name.isEmpty())
        text += QLatin1Char(' ') + name;
    if (const quadrel::FigureProgress* progress = ProgressOf(figure))
        return tr("%1, solved in %2").arg(text, DurationText(progress->BestMilliseconds));
    return tr("%1, not solved").arg(text);
}

QImage FigureListModel::Thumbnail(int figure) const
{
    // The cache is keyed by figure. A failed draw stores a null image as well, so that figure is
    // not drawn again until it is evicted.
    if (const QImage* cached = thumbnailCache_.object(figure))
        return *cached;
    quadrel::TFigure record {};
    figures_.Read(figure, record);
    QImage image;
    if (const std::optional<quadrel::Silhouette> silhouette
        = thumbnails_.Draw(record, quadrel::TileColor)) {
        image = ImageFromBitmap(silhouette->image, quadrel::SilhouetteBackground);
        // Only images larger than the frame are scaled down, keeping their aspect ratio. Smaller
        // ones keep their size, and the delegate centres them.
        if (image.width() > ThumbnailSide || image.height() > ThumbnailSide)
            image = image.scaled(
                ThumbnailSide, ThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    thumbnailCache_.insert(figure, new QImage(image));
    return image;
}

QVariant FigureListModel::data(const QModelIndex& index, int role) const
{
    // The row is mapped through the filter first. An invalid index, or a row outside the model,
    // gives an empty variant.
    const int figure = FigureAt(index.row());
    if (!index.isValid() || figure < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const QString name = Name(figure);
        return name.isEmpty() ? QString::number(figure + 1)
                              : QString::number(figure + 1) + QLatin1Char(' ') + name;
    }
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return AccessibleText(figure);
    case FigureIndexRole:
        return figure;
    case NumberTextRole:
        return QString::number(figure + 1);
    case NameRole:
        return Name(figure);
    case SeriesRole:
        return names_.empty() ? QString() : ShownSeriesName(names_[std::size_t(figure)].Series);
    case SolvedRole:
        return IsSolved(figure);
    case HintedRole: {
        const quadrel::FigureProgress* progress = ProgressOf(figure);
        return progress && progress->Hinted;
    }
    case BestTimeRole: {
        const quadrel::FigureProgress* progress = ProgressOf(figure);
        // -1 marks an unsolved figure; the delegate then leaves the time line blank.
        return progress ? progress->BestMilliseconds : qint64 { -1 };
    }
    case WaysRole: {
        // Ways are shown only when the names list gives a positive covering count. The found count
        // is the number of coverings stored in the progress, and 0 for an unsolved figure.
        const int ways = names_.empty() ? 0 : names_[std::size_t(figure)].Coverings;
        if (ways <= 0)
            return QString();
        const quadrel::FigureProgress* progress = ProgressOf(figure);
        const auto found = progress ? static_cast<int>(progress->Coverings.size()) : 0;
        return tr("ways found: %1 of %2").arg(found).arg(ways);
    }
    case ThumbnailRole:
        return Thumbnail(figure);
    default:
        return {};
    }
}

void FigureListModel::SetShown(Shown shown)
{
    if (shown_ == shown)
        return;
    shown_ = shown;
    Refilter();
}

void FigureListModel::SetSearch(const QString& text)
{
    // The search is trimmed before comparing, so typing spaces around it does not reset the model.
    const QString search = text.trimmed();
    if (search_ == search)
        return;
    search_ = search;
    Refilter();
}

void FigureListModel::SetSeries(const QString& series)
{
    if (seriesFilter_ == series)
        return;
    seriesFilter_ = series;
    Refilter();
}

// The whole model is reset. With all three filters off, narrowed_ is false and rows_ stays empty,
// so no row table is kept. Otherwise every figure is tested against the solved state, the series
// and the search, and kept in ascending order, which IndexOfFigure's binary search relies on.
void FigureListModel::Refilter()
{
    beginResetModel();
    narrowed_ = shown_ != Shown::All || !search_.isEmpty() || !seriesFilter_.isEmpty();
    rows_.clear();
    if (narrowed_) {
        const std::string series = seriesFilter_.toStdString();
        // A search made only of digits also matches figure numbers as substrings: "12" finds
        // figures 12, 112 and 120. Names are matched without regard to case whatever the search
        // holds.
        const bool searchIsNumber = !search_.isEmpty()
            && std::all_of(search_.begin(), search_.end(), [](QChar c) { return c.isDigit(); });
        const int count = figureCount_;
        for (int figure = 0; figure < count; ++figure) {
            const bool solved = IsSolved(figure);
            if ((shown_ == Shown::Solved && !solved) || (shown_ == Shown::NotSolved && solved))
                continue;
            // A series filter excludes every figure when the model has no names.
            if (!series.empty() && (names_.empty() || names_[std::size_t(figure)].Series != series))
                continue;
            if (!search_.isEmpty()
                && !(searchIsNumber && QString::number(figure + 1).contains(search_))
                && !Name(figure).contains(search_, Qt::CaseInsensitive))
                continue;
            rows_.push_back(figure);
        }
    }
    endResetModel();
}
