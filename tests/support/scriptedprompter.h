/*
 * A Prompter for tests that logs every prompt and answers from queues the test fills beforehand.
 * message() appends to messages. Every other call appends its text to questions and records what
 * its box offered, then pops the front of its own answer queue. An empty queue answers false for
 * confirm() and nullopt for the others.
 */
#pragma once

#include "library/prompter.h"

#include <QStringList>

#include <deque>

namespace kelvor::test {

// Records every message and answers questions from a script.
class ScriptedPrompter : public Prompter {
public:
    void message(const QString& text) override { messages << text; }
    bool confirm(const QString& text) override
    {
        questions << text;
        if (confirmAnswers.empty()) return false;
        bool a = confirmAnswers.front();
        confirmAnswers.pop_front();
        return a;
    }
    std::optional<QString> input(const QString& prompt, const QString& initial, const QString&) override
    {
        questions << prompt;
        inputDefaults << initial;
        if (inputAnswers.empty()) return std::nullopt;
        // A queued nullopt is returned as nullopt and still used up, so a script can mix given and
        // refused answers in the order the code asks.
        const bool answered = inputAnswers.front().has_value();
        const QString text = answered ? *inputAnswers.front() : QString();
        inputAnswers.pop_front();
        return answered ? std::optional<QString>(text) : std::nullopt;
    }

    std::optional<int> choose(const QString& text, const QStringList& answers) override
    {
        questions << text;
        // One entry per call, in call order, so choices[i] pairs with the i-th choose() question.
        choices << answers;
        if (chooseAnswers.empty()) return std::nullopt;
        std::optional<int> answer = chooseAnswers.front();
        chooseAnswers.pop_front();
        return answer;
    }
    std::optional<QString> saveFileName(const QString& title, const QString& suggested, const QString&) override
    {
        questions << title;
        saveSuggestions << suggested;
        if (saveAnswers.empty()) return std::nullopt;
        // Works like input(): a queued nullopt is used up and returned as nullopt.
        const bool answered = saveAnswers.front().has_value();
        const QString path = answered ? *saveAnswers.front() : QString();
        saveAnswers.pop_front();
        return answered ? std::optional<QString>(path) : std::nullopt;
    }

    QStringList messages;
    QStringList questions;
    QStringList inputDefaults;  // the text each input box offered
    std::deque<bool> confirmAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    QList<QStringList> choices;  // the answers each choice offered
    std::deque<std::optional<int>> chooseAnswers;
    QStringList saveSuggestions;  // the path each save box started at
    std::deque<std::optional<QString>> saveAnswers;
};

}  // namespace kelvor::test
