#include "ispy/flags.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/text.h"

namespace ispy {
namespace {

constexpr std::string_view kListSeparators = ",;";

/// From the loosest binding to the tightest.
enum class Operator { Group, Or, And, Not };

std::optional<Operator> BinaryOperator(const std::string& token) {
    if (token == "&" || token == "*" || Lark::EqualsNoCase(token, "and")) return Operator::And;
    if (token == "|" || Lark::EqualsNoCase(token, "or")) return Operator::Or;
    return std::nullopt;
}

/// The shunting-yard method, applying each operator as it leaves the stack.
class Evaluator {
public:
    void PushValue(bool value) { values.push_back(value); }
    void PushPrefix(Operator prefix) { operators.push_back(prefix); }
    void PushBinary(Operator binary) {
        ApplyDownTo(binary);
        operators.push_back(binary);
    }
    /// Without an open group, it closes one that began with the expression.
    void CloseGroup() {
        ApplyDownTo(Operator::Or);
        if (!operators.empty()) operators.pop_back();
    }
    bool Finish() {
        ApplyDownTo(Operator::Or);
        const bool result = PopValue();
        return result && operators.empty() && !lackedOperand;
    }

private:
    void ApplyDownTo(Operator loosest) {
        for (; !operators.empty() && operators.back() >= loosest; operators.pop_back())
            Apply(operators.back());
    }
    void Apply(Operator operation) {
        const bool right = PopValue();
        if (operation == Operator::Not) return PushValue(!right);
        const bool left = PopValue();
        PushValue(operation == Operator::And ? left && right : left || right);
    }
    bool PopValue() {
        if (values.empty()) {
            lackedOperand = true;
            return false;
        }
        const bool value = values.back();
        values.pop_back();
        return value;
    }

    std::vector<bool> values;
    std::vector<Operator> operators;
    bool lackedOperand = false;
};

}  // namespace

bool Flags::AddFlags(std::string_view list) {
    const size_t before = names.size();
    for (std::string& name : SplitString(kListSeparators, list)) names.insert(std::move(name));
    const bool grew = names.size() > before;
    changed |= grew;
    return grew;
}

bool Flags::RemoveFlags(std::string_view list) {
    const bool shrank = Erase(list);
    changed |= shrank;
    return shrank;
}

bool Flags::Erase(std::string_view list) {
    const size_t before = names.size();
    for (const std::string& name : SplitString(kListSeparators, list)) names.erase(name);
    return names.size() < before;
}

void Flags::Assign(const Flags& source) {
    names = source.names;
    changed = true;
}

void Flags::MarkForRemoval(std::string_view list) {
    marked.append(list).append(",");
}

void Flags::RemoveMarked() {
    Erase(std::exchange(marked, {}));
}

bool Flags::Evaluate(std::string_view expression) const {
    if (expression.empty()) return true;
    Evaluator evaluator;
    for (std::string token; ReadExpressionToken(expression, token);) {
        if (token == ")") {
            evaluator.CloseGroup();
        } else if (token == "(") {
            evaluator.PushPrefix(Operator::Group);
        } else if (token == "!") {
            evaluator.PushPrefix(Operator::Not);
        } else if (const auto binary = BinaryOperator(token)) {
            evaluator.PushBinary(*binary);
        } else {
            evaluator.PushValue(HasFlag(token));
        }
    }
    return evaluator.Finish();
}

std::string Flags::ToText() const {
    std::string text;
    for (const std::string& name : names) text.append(name).append(" , ");
    return text;
}

}  // namespace ispy
