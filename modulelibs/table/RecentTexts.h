#pragma once
// What was made of texts, kept for the texts used lately. It holds two generations: when the
// newer fills up it becomes the older, and the older is forgotten; a text found in the older is
// moved to the newer. Forgetting everything at once would make the next frame make again every
// text it shows.

#include <QHash>
#include <QString>

#include <utility>

template <typename Value>
class RecentTexts
{
public:
    explicit RecentTexts(qsizetype generationSize)
        : m_generationSize(generationSize)
    {
    }

    // Null when the text is not kept.
    const Value* Find(const QString& text)
    {
        if (const auto found = m_newer.constFind(text); found != m_newer.constEnd())
            return &found.value();
        const auto older = m_older.find(text);
        if (older == m_older.end())
            return nullptr;
        Value value = std::move(older.value());
        m_older.erase(older);
        return &Insert(text, std::move(value));
    }

    const Value& Insert(const QString& text, Value value)
    {
        if (m_newer.size() >= m_generationSize)
            m_older = std::exchange(m_newer, {});
        return m_newer.insert(text, std::move(value)).value();
    }

    void Clear()
    {
        m_newer.clear();
        m_older.clear();
    }

private:
    qsizetype m_generationSize;
    QHash<QString, Value> m_newer;
    QHash<QString, Value> m_older;
};
