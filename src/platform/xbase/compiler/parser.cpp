// The parser: tokens to nodes, by precedence climbing with the xBase order of operators, from
// the loosest: assignments (right to left), .OR., .AND., .NOT., comparisons and $, + and -, * / %,
// powers, unary signs, ++ and --, then indexing, messages, aliases and calls.
#include "platform/xbase/compiler/lexer.h"
#include "platform/xbase/compiler/nodes.h"
#include "platform/xbase/error.h"
#include "platform/xbase/operators.h"
#include "platform/xbase/runtime.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace xb::compiler {

namespace {

// A binary operator is taken only while its level is above the caller's minimum, and its right
// side is parsed with that same level as the new minimum. Equal levels therefore group from the
// left: 8 - 3 - 2 is (8 - 3) - 2, and 2 ** 3 ** 2 is (2 ** 3) ** 2. As minimums, Loosest admits
// every operator and UnaryLevel admits none.
enum Level : int {
    Loosest = 0,
    AssignLevel = 1,
    OrLevel = 2,
    AndLevel = 3,
    NotLevel = 4,
    RelationLevel = 5,
    AddLevel = 6,
    MultiplyLevel = 7,
    PowerLevel = 8,
    UnaryLevel = 9,
};

// Thrown by Parser::fail and caught in compile, so the parse methods have no failed result to pass
// up. The offset counts from 0; compile adds the 1 that the user sees.
struct SyntaxFailure {
    std::string message; // UTF-8
    std::size_t offset;
};

// The variables of the block being compiled, and those it captures from around it.
struct Scope {
    // In slot order: the position of a name here is the index that its LocalVariable reads in
    // Env::locals.
    std::vector<Symbol*> locals;
    // Grows in step with `captures`: the same position in both is the same variable, and that
    // position is the index a CapturedVariable uses.
    std::vector<Symbol*> captureNames;
    std::vector<Capture> captures;
    Scope* parent = nullptr;
};

// `index` is a slot of the scope's locals, or a position in its captures when `captured` is set.
struct Resolved {
    bool captured;
    std::size_t index;
};

// Looks from the innermost scope outwards, so an inner parameter hides an outer one of the same
// name. A name found further out is captured by each scope on the way. In {|x| {|y| {|z| x }}} the
// middle block records Capture{false, 0}, slot 0 of the outer one, and the inner block records
// Capture{true, 0}, the first cell the middle one captured. A second use of x finds the recorded
// name and adds nothing.
std::optional<Resolved> resolveIn(Scope* s, Symbol* name) {
    if (!s) return std::nullopt;
    for (std::size_t i = 0; i < s->locals.size(); ++i)
        if (s->locals[i] == name) return Resolved{false, i};
    for (std::size_t i = 0; i < s->captureNames.size(); ++i)
        if (s->captureNames[i] == name) return Resolved{true, i};
    // The outer scopes answer before anything is recorded, so a name that none of them declares
    // leaves no capture behind.
    std::optional<Resolved> outer = resolveIn(s->parent, name);
    if (!outer) return std::nullopt;
    s->captures.push_back(Capture{outer->captured, outer->index});
    s->captureNames.push_back(name);
    return Resolved{true, s->captures.size() - 1};
}

// No value means that the token is not a compound assignment: parseExpression uses this to
// recognise one, and assignment() to tell it from a plain :=.
std::optional<BinaryOp> compoundOp(Tok k) {
    switch (k) {
    case Tok::PlusAssign:
        return BinaryOp::Add;
    case Tok::MinusAssign:
        return BinaryOp::Subtract;
    case Tok::StarAssign:
        return BinaryOp::Multiply;
    case Tok::SlashAssign:
        return BinaryOp::Divide;
    case Tok::PercentAssign:
        return BinaryOp::Modulo;
    case Tok::PowerAssign:
        return BinaryOp::Power;
    default:
        return std::nullopt;
    }
}

struct BinaryInfo {
    int level;
    BinaryOp op;
};

// Assignments, .AND. and .OR. are left out because parseExpression treats them itself: the first
// group from the right, and the other two build a Logical instead of a Binary.
std::optional<BinaryInfo> binaryOf(Tok k) {
    switch (k) {
    case Tok::Equal:
        return BinaryInfo{RelationLevel, BinaryOp::Equal};
    case Tok::ExactEqual:
        return BinaryInfo{RelationLevel, BinaryOp::ExactEqual};
    case Tok::NotEqual:
        return BinaryInfo{RelationLevel, BinaryOp::NotEqual};
    case Tok::Less:
        return BinaryInfo{RelationLevel, BinaryOp::Less};
    case Tok::LessEqual:
        return BinaryInfo{RelationLevel, BinaryOp::LessEqual};
    case Tok::Greater:
        return BinaryInfo{RelationLevel, BinaryOp::Greater};
    case Tok::GreaterEqual:
        return BinaryInfo{RelationLevel, BinaryOp::GreaterEqual};
    case Tok::Dollar:
        return BinaryInfo{RelationLevel, BinaryOp::Contains};
    case Tok::Plus:
        return BinaryInfo{AddLevel, BinaryOp::Add};
    case Tok::Minus:
        return BinaryInfo{AddLevel, BinaryOp::Subtract};
    case Tok::Star:
        return BinaryInfo{MultiplyLevel, BinaryOp::Multiply};
    case Tok::Slash:
        return BinaryInfo{MultiplyLevel, BinaryOp::Divide};
    case Tok::Percent:
        return BinaryInfo{MultiplyLevel, BinaryOp::Modulo};
    case Tok::Power:
        return BinaryInfo{PowerLevel, BinaryOp::Power};
    default:
        return std::nullopt;
    }
}

class Parser {
public:
    // The tokens are held by reference and the source as a view, so both must outlive the parser.
    // scope_ points at this object's own root_, so a Parser must stay where it was built.
    Parser(std::string_view source, const std::vector<Token>& tokens, CompileContext* context)
        : source_(source)
        , tokens_(tokens)
        , context_(context)
        , rt_(runtime()) {
        // This is a copy: a name added to the context later is not seen by this parse. Without a
        // context the root scope declares nothing, and only block parameters resolve to cells.
        if (context_) root_.locals = context_->locals;
        scope_ = &root_;
    }

    NodeRef parseAll() {
        // Tested here so that a blank text gets its own message; parsePrimary would call it an
        // incomplete expression.
        if (peek().kind == Tok::End) fail("expresión vacía");
        NodeRef n = parseList(Tok::End);
        expect(Tok::End, "fin de la expresión");
        return n;
    }

private:
    // --- tokens ---
    const Token& peek(std::size_t ahead = 0) const {
        // Looking past the end gives the last token, which tokenize guarantees to be Tok::End. The
        // vector must not be empty, or size() - 1 would wrap around.
        std::size_t i = std::min(pos_ + ahead, tokens_.size() - 1);
        return tokens_[i];
    }
    const Token& take() {
        const Token& t = tokens_[pos_];
        // The last token is returned but never passed, so Tok::End can be taken repeatedly. The
        // reference points into the token vector, which does not change during the parse, so
        // callers may keep it while they take more tokens.
        if (pos_ + 1 < tokens_.size()) ++pos_;
        return t;
    }
    bool accept(Tok k) {
        if (peek().kind != k) return false;
        take();
        return true;
    }
    void expect(Tok k, const char* what) {
        if (!accept(k)) fail(std::string("se esperaba ") + what);
    }
    // The place reported is that of the next token not yet taken, so a check made before take()
    // points at the offending token itself.
    [[noreturn]] void fail(std::string message) const {
        throw SyntaxFailure{std::move(message), peek().offset};
    }

    // --- nesting and depth ---
    struct Nest {
        Parser& p;
        explicit Nest(Parser& parser)
            : p(parser) {
            // Bounds the recursion of the parser. A parenthesis costs three levels
            // (parseExpression, parseUnary and parsePrimary), so with a limit of 250 a number may
            // stand inside 82 pairs: 83 times 3 is 249, and one more pair would reach 252. When
            // this throws, the destructor does not run and the count stays raised, but the parse
            // ends there.
            if (++p.nesting_ > maxNesting) p.fail("anidamiento excesivo");
        }
        ~Nest() { --p.nesting_; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;
    };
    int depthOf(const NodeRef& n) const {
        if (!n) return 0;
        auto it = depth_.find(n.get());
        // A node that did not go through made(), such as one from CompileContext::resolveName,
        // counts as a leaf.
        return it == depth_.end() ? 1 : it->second;
    }
    // Long chains are built by a loop and do not nest the parser, yet their tree is deep and its
    // evaluation recurses, hence this second limit. A sum of 400 plain terms has depth 400 and
    // passes; one more term is refused. The node gets its owner before the check, so a refusal
    // does not leave it loose.
    NodeRef made(Node* raw, int childDepth) {
        NodeRef n(raw);
        int d = childDepth + 1;
        if (d > maxTreeDepth) fail("expresión demasiado compleja");
        // Overwrites on purpose: a node dropped during the parse, such as a literal replaced by
        // its negation, may leave its address to a new one.
        depth_[raw] = d;
        return n;
    }
    NodeRef made(Node* raw, std::initializer_list<const NodeRef*> children) {
        int d = 0;
        for (const NodeRef* c : children)
            d = std::max(d, depthOf(*c));
        return made(raw, d);
    }
    int depthOf(const std::vector<Argument>& args) const {
        int d = 0;
        for (const Argument& a : args)
            d = std::max(d, depthOf(a.node));
        return d;
    }
    int depthOf(const std::vector<NodeRef>& nodes) const {
        int d = 0;
        for (const NodeRef& n : nodes)
            d = std::max(d, depthOf(n));
        return d;
    }

    // --- expressions ---

    // e1, e2, ... up to (not taking) the closing token; a single item stands for itself.
    NodeRef parseList(Tok close) {
        std::vector<NodeRef> items;
        items.push_back(parseExpression(Loosest));
        while (accept(Tok::Comma))
            items.push_back(parseExpression(Loosest));
        // Tok::End is let through so that the caller's expect can name the bracket that is
        // missing.
        if (peek().kind != close && peek().kind != Tok::End) fail("se esperaba una coma o el cierre");
        // Parentheses leave no node of their own, so (x) is still assignable and referable, and
        // -(5) still folds into a literal.
        if (items.size() == 1) return items[0];
        // Measured before the items are moved into the node; afterwards the vector would no longer
        // hold them and the depth would come out too small.
        int d = depthOf(items);
        return made(new Sequence(std::move(items)), d);
    }

    // Reads one operand, then joins operators to it while they bind tighter than minLevel. In a +
    // b * c the right side of + is parsed with AddLevel, which * exceeds, giving a + (b * c). In a
    // * b + c the right side of * stops at +, and the outer loop takes it with a * b as its left.
    NodeRef parseExpression(int minLevel) {
        Nest nest(*this);
        NodeRef left = parseUnary();
        for (;;) {
            Tok k = peek().kind;
            if (k == Tok::Assign || compoundOp(k)) {
                // Equality passes here, unlike in the tests below, so a := b := 3 reads as a := (b
                // := 3). The right side of a tighter operator stops at the assignment: in a + b :=
                // 3 the outer call then finds the sum as target and refuses it.
                if (minLevel > AssignLevel) break;
                if (!left->assignable()) fail("no se puede asignar a esta expresión");
                take();
                NodeRef value = parseExpression(AssignLevel);
                left = assignment(k, left, value);
                continue;
            }
            if (k == Tok::Or || k == Tok::And) {
                int level = k == Tok::Or ? OrLevel : AndLevel;
                if (level <= minLevel) break;
                take();
                NodeRef right = parseExpression(level);
                left = made(new Logical(k == Tok::And, left, right), {&left, &right});
                continue;
            }
            std::optional<BinaryInfo> b = binaryOf(k);
            if (!b || b->level <= minLevel) break;
            take();
            NodeRef right = parseExpression(b->level);
            left = made(new Binary(b->op, left, right), {&left, &right});
        }
        return left;
    }

    // The rewrite needs the variable to be the direct left side of the topmost sum. c := c + x * y
    // qualifies, with x * y as the rest; c := c + x + y does not, because its left side is the sum
    // c + x, and it stays an ordinary assignment.
    NodeRef assignment(Tok k, const NodeRef& target, const NodeRef& value) {
        if (std::optional<BinaryOp> op = compoundOp(k))
            return made(new CompoundAssignment(*op, target, value), {&target, &value});
        // c := c + x reads as c += x, which appends to text in place.
        if (auto* sum = dynamic_cast<Binary*>(value.get());
            sum && sum->op() == BinaryOp::Add && target->sameVariable(*sum->left())) {
            NodeRef rest = sum->right();
            return made(new CompoundAssignment(BinaryOp::Add, target, rest), {&target, &rest});
        }
        return made(new Assignment(target, value), {&target, &value});
    }

    NodeRef parseUnary() {
        Nest nest(*this);
        Tok k = peek().kind;
        if (k == Tok::Not) {
            take();
            // The operand takes in comparisons and arithmetic but stops at .AND. and .OR.: .NOT. a
            // = b .AND. c is (.NOT. (a = b)) .AND. c.
            NodeRef operand = parseExpression(NotLevel);
            return made(new Unary(UnaryOp::Not, operand), {&operand});
        }
        if (k == Tok::Minus || k == Tok::Plus) {
            take();
            // No binary operator passes UnaryLevel, so the sign binds before a power: -2 ** 2 is
            // (-2) ** 2, which is 4. Indexing, messages and postfix ++ belong to the operand and
            // come before the sign.
            NodeRef operand = parseExpression(UnaryLevel);
            if (k == Tok::Minus) {
                if (auto* lit = dynamic_cast<Literal*>(operand.get()); lit && lit->value().isNumber()) {
                    // -1.50 is a literal of its own, one place wider.
                    Value v = negate(lit->value());
                    if (v.width() > 0) v.setWidth(v.width() + 1, v.decimals());
                    return made(new Literal(v), 0);
                }
                return made(new Unary(UnaryOp::Negate, operand), {&operand});
            }
            return made(new Unary(UnaryOp::Plus, operand), {&operand});
        }
        if (k == Tok::Increment || k == Tok::Decrement) {
            take();
            NodeRef target = parsePostfix();
            // x++ is itself not assignable, so ++x++ is refused here.
            if (!target->assignable()) fail("no se puede incrementar esta expresión");
            return made(new Increment(target, k == Tok::Increment, true), {&target});
        }
        return parsePostfix();
    }

    NodeRef parsePostfix() {
        NodeRef n = parsePrimary();
        for (;;) {
            Tok k = peek().kind;
            if (k == Tok::LBracket) {
                take();
                do {
                    NodeRef index = parseExpression(Loosest);
                    // Each index wraps the node before it, so a[1, 2] builds the same tree as
                    // a[1][2], and every index adds one to the depth.
                    n = made(new Index(n, index), {&n, &index});
                } while (accept(Tok::Comma));
                expect(Tok::RBracket, "']'");
            } else if (k == Tok::Colon) {
                take();
                n = parseSend(n);
            } else if (k == Tok::Increment || k == Tok::Decrement) {
                // The token is left untaken. No binary operator claims it either, so a text such
                // as f()++ is refused by whichever caller expects a separator or a closing token.
                if (!n->assignable()) break;
                take();
                n = made(new Increment(n, k == Tok::Increment, false), {&n});
            } else if (k == Tok::Arrow) {
                // (expression)->field, 1->field: the alias is what the expression gives.
                take();
                n = parseAliased(n);
            } else {
                break;
            }
        }
        return n;
    }

    // Without parentheses `call` is false and the Send can be assigned to; with them, even empty
    // ones, it is a call and cannot. Exactly one of `message` and `macro` is set.
    NodeRef parseSend(const NodeRef& receiver) {
        Symbol* message = nullptr;
        Ref<Macro> macro;
        const Token& t = peek();
        if (t.kind == Tok::Name) {
            message = rt_.symbol(take().text);
        } else if (t.kind == Tok::Macro || t.kind == Tok::MacroParen) {
            macro = parseMacro();
        } else {
            fail("se esperaba el nombre de un mensaje");
        }
        std::vector<Argument> args;
        bool call = false;
        if (accept(Tok::LParen)) {
            args = parseArguments();
            call = true;
        }
        NodeRef m = macro;
        int d = std::max({depthOf(receiver), depthOf(args), depthOf(m)});
        return made(new Send(receiver, message, m, std::move(args), call), d);
    }

    // After "(": arguments up to ")". An empty place is an omitted argument; @name passes the
    // variable itself.
    std::vector<Argument> parseArguments() {
        // Each comma opens another place: f() has no arguments, f(,) has two omitted ones and
        // f(a,) has two, the second omitted.
        std::vector<Argument> args;
        if (accept(Tok::RParen)) return args;
        for (;;) {
            Argument a;
            Tok k = peek().kind;
            if (k == Tok::At) {
                take();
                // Only a postfix expression is read, so in f(@x + 1) the + meets the expected
                // parenthesis and fails. A macro is referable and may follow the @, an element
                // such as a[1] is not.
                a.node = parsePostfix();
                if (!a.node->referable()) fail("@ necesita una variable");
                a.byReference = true;
            } else if (k != Tok::Comma && k != Tok::RParen) {
                a.node = parseExpression(Loosest);
            }
            args.push_back(std::move(a));
            if (accept(Tok::Comma)) continue;
            expect(Tok::RParen, "')'");
            return args;
        }
    }

    // The order decides what a name means: parameters and captures of the enclosing blocks, then
    // the declared locals, then whatever the context owns, and last a name looked up when the code
    // runs.
    NodeRef variable(Symbol* name) {
        if (std::optional<Resolved> r = resolveIn(scope_, name)) {
            if (r->captured) return made(new CapturedVariable(r->index), 0);
            return made(new LocalVariable(r->index), 0);
        }
        if (context_)
            if (NodeRef n = context_->resolveName(name)) return n;
        return made(new UndeclaredName(name), 0);
    }

    Ref<Macro> parseMacro() {
        const Token& t = take();
        NodeRef text;
        std::string suffix;
        if (t.kind == Tok::Macro) {
            // The name that holds the text resolves like any other, so it may be a local, although
            // the text itself later runs without sight of locals.
            text = variable(rt_.symbol(t.text));
            suffix = t.suffix;
        } else {
            expect(Tok::LParen, "'('");
            text = parseList(Tok::RParen);
            expect(Tok::RParen, "')'");
        }
        Ref<Macro> m(new Macro(text, std::move(suffix)));
        // Recorded by hand because made() returns a NodeRef and the callers need a Ref<Macro>,
        // which MacroCall takes.
        depth_[m.get()] = depthOf(text) + 1;
        return m;
    }

    NodeRef parseAliased(const NodeRef& alias) {
        if (accept(Tok::LParen)) {
            NodeRef body = parseList(Tok::RParen);
            expect(Tok::RParen, "')'");
            return made(new AliasedExpression(alias, body), {&alias, &body});
        }
        if (peek().kind != Tok::Name) fail("se esperaba un campo tras ->");
        Symbol* field = rt_.symbol(take().text);
        return made(new FieldVariable(alias, field), {&alias});
    }

    NodeRef parsePrimary() {
        Nest nest(*this);
        const Token& t = peek();
        switch (t.kind) {
        case Tok::Number:
        case Tok::Date:
            take();
            return made(new Literal(t.value), 0);
        case Tok::String:
            take();
            return made(new Literal(Value(Text(t.text))), 0);
        case Tok::True:
            take();
            return made(new Literal(Value(true)), 0);
        case Tok::False:
            take();
            return made(new Literal(Value(false)), 0);
        case Tok::Nil:
            take();
            return made(new Literal(Value()), 0);
        case Tok::Name:
            return parseName();
        case Tok::Macro:
        case Tok::MacroParen: {
            Ref<Macro> m = parseMacro();
            // A parenthesis right after the macro makes it a call of the function it names. After
            // a colon parseSend reads the macro instead, and there the parenthesis holds the
            // arguments of the message.
            if (accept(Tok::LParen)) {
                std::vector<Argument> args = parseArguments();
                int d = std::max(depthOf(args), depthOf(NodeRef(m)));
                return made(new MacroCall(m, std::move(args)), d);
            }
            return m;
        }
        case Tok::LParen: {
            take();
            NodeRef n = parseList(Tok::RParen);
            expect(Tok::RParen, "')'");
            return n;
        }
        case Tok::LBrace:
            return parseBrace();
        case Tok::End:
            fail("expresión incompleta");
        default:
            fail("símbolo inesperado");
        }
    }

    NodeRef parseName() {
        const Token& t = take();
        const std::string& name = t.text;
        if (peek().kind == Tok::LParen) {
            take();
            std::vector<Argument> args = parseArguments();
            // Tested before the context is asked, so a script function of either name does not
            // replace the conditional.
            if (name == "IIF" || name == "IF") {
                if (args.size() != 3 || !args[0].node) fail("IIF necesita tres argumentos");
                for (Argument& a : args) {
                    if (a.byReference) fail("IIF no admite @");
                    // An omitted branch becomes NIL: IIF(c, a,) counts three arguments and passes.
                    // The condition itself may not be omitted.
                    if (!a.node) a.node = made(new Literal(Value()), 0);
                }
                return made(new Conditional(args[0].node, args[1].node, args[2].node), depthOf(args));
            }
            // Taken before resolveCall, which receives the arguments by a reference it can change.
            // A context that returns nullptr must leave them whole, since they then go into the
            // FunctionCall.
            int d = depthOf(args);
            Symbol* function = rt_.symbol(name);
            if (context_)
                if (NodeRef n = context_->resolveCall(function, args)) return made(n.get(), d);
            return made(new FunctionCall(function, std::move(args)), d);
        }
        if (peek().kind == Tok::Arrow) {
            take();
            if (name == "FIELD" || name == "_FIELD") {
                if (peek().kind != Tok::Name) fail("se esperaba un campo tras ->");
                Symbol* field = rt_.symbol(take().text);
                if (accept(Tok::Arrow)) { // FIELD->alias->name
                    NodeRef alias = made(new Literal(Value(Text(field->name))), 0);
                    return parseAliased(alias);
                }
                return made(new FieldVariable(NodeRef(), field), 0);
            }
            if (name == "M" || name == "MEMVAR" || name == "MEMVA" || name == "MEMV") {
                if (peek().kind != Tok::Name) fail("se esperaba una variable tras ->");
                return made(new MemoryVariable(rt_.symbol(take().text)), 0);
            }
            // The name before the arrow is used as text, not read as a variable: a->b means the
            // area called A even if a local a exists. To use the value of a, write (a)->b, which
            // parsePostfix handles.
            NodeRef alias = made(new Literal(Value(Text(name))), 0);
            return parseAliased(alias);
        }
        return variable(rt_.symbol(name));
    }

    NodeRef parseBrace() {
        std::size_t start = peek().offset;
        take();
        if (peek().kind == Tok::Bar) return parseBlock(start);
        // The empty hash {=>} needs two tokens of lookahead, since {} is the empty array.
        if (peek().kind == Tok::HashArrow && peek(1).kind == Tok::RBrace) {
            take();
            take();
            return made(new HashLiteral({}), 0);
        }
        if (accept(Tok::RBrace)) return made(new ArrayLiteral({}), 0);
        std::vector<NodeRef> items;
        // A leading comma means an empty first element, and only an array can have one. Otherwise
        // the token after the first expression decides between array and hash.
        NodeRef first = peek().kind == Tok::Comma ? NodeRef() : parseExpression(Loosest);
        if (first && accept(Tok::HashArrow)) {
            std::vector<std::pair<NodeRef, NodeRef>> pairs;
            NodeRef value = parseExpression(Loosest);
            int d = std::max(depthOf(first), depthOf(value));
            pairs.emplace_back(first, value);
            while (accept(Tok::Comma)) {
                // Pairs have no empty places: a comma before the closing brace is an error here,
                // while in an array it adds a NIL element.
                NodeRef k = parseExpression(Loosest);
                expect(Tok::HashArrow, "'=>'");
                NodeRef v = parseExpression(Loosest);
                d = std::max({d, depthOf(k), depthOf(v)});
                pairs.emplace_back(k, v);
            }
            expect(Tok::RBrace, "'}'");
            return made(new HashLiteral(std::move(pairs)), d);
        }
        items.push_back(first);
        while (accept(Tok::Comma)) {
            Tok k = peek().kind;
            // {1,,3} has three elements and {1,} two, the empty ones kept as nullptr.
            items.push_back(k == Tok::Comma || k == Tok::RBrace ? NodeRef() : parseExpression(Loosest));
        }
        expect(Tok::RBrace, "'}'");
        int d = depthOf(items);
        return made(new ArrayLiteral(std::move(items)), d);
    }

    NodeRef parseBlock(std::size_t start) {
        take(); // the first bar
        Scope scope;
        scope.parent = scope_;
        if (peek().kind != Tok::Bar) {
            for (;;) {
                if (peek().kind != Tok::Name) fail("se esperaba el nombre de un parámetro");
                Symbol* p = rt_.symbol(take().text);
                if (std::find(scope.locals.begin(), scope.locals.end(), p) != scope.locals.end())
                    fail("parámetro repetido");
                scope.locals.push_back(p);
                if (!accept(Tok::Comma)) break;
            }
        }
        expect(Tok::Bar, "'|'");
        Ref<BlockCode> code = make<BlockCode>();
        code->paramCount = scope.locals.size();
        // Set once the parameters are known and restored by `leave` on return and on failure
        // alike. `leave` is declared after `scope` and so destroyed first, which keeps scope_ from
        // ever pointing at a dead scope.
        scope_ = &scope;
        struct Leave {
            Parser& p;
            Scope* outer;
            ~Leave() { p.scope_ = outer; }
        } leave{*this, scope.parent};
        if (peek().kind != Tok::RBrace) code->body = parseList(Tok::RBrace);
        // Read before the brace is taken, to include it in the source. In x := {|a| a+1} the block
        // starts at 5 and its closing brace is at 13, so `end` is 14 and nine characters are kept.
        std::size_t end = peek().offset + 1;
        expect(Tok::RBrace, "'}'");
        code->localCount = scope.locals.size();
        // Copied only after the body is parsed, because resolveIn adds captures while the body,
        // and the blocks inside it, are read.
        code->captures = scope.captures;
        code->source = Text(source_.substr(start, std::min(end, source_.size()) - start));
        return made(new BlockLiteral(code), depthOf(code->body));
    }

    std::string_view source_;
    const std::vector<Token>& tokens_;
    CompileContext* context_;
    Runtime& rt_;
    std::size_t pos_ = 0;
    int nesting_ = 0;
    Scope root_;
    Scope* scope_ = nullptr;
    std::unordered_map<const Node*, int> depth_;
};

Text spanish(const std::string& utf8) {
    return Text::fromUtf8(utf8);
}

} // namespace

NodeRef compile(std::string_view source, CompileContext* context, CompileError& error) {
    error = CompileError{};
    // Set even when the compile succeeds, so a caller must test the returned node and not genCode.
    error.genCode = EG_SYNTAX;
    auto describe = [&](const std::string& what, std::size_t offset) {
        error.offset = offset;
        error.description = describeGenCode(EG_SYNTAX) + ": "_t + spanish(what) + " (posición "_t +
                            Text(std::to_string(offset + 1)) + ")";
    };
    // Checked before tokenizing, so an oversized text costs no tokens. A text of exactly
    // maxSourceSize is accepted.
    if (source.size() > maxSourceSize) {
        describe("expresión demasiado larga", 0);
        return {};
    }
    std::vector<Token> tokens;
    std::string problem;
    std::size_t offset = 0;
    if (!tokenize(source, tokens, problem, offset)) {
        describe(problem, offset);
        return {};
    }
    // Only syntax failures turn into an `error`; any other exception, such as one raised by the
    // context, passes on to the caller.
    try {
        Parser parser(source, tokens, context);
        return parser.parseAll();
    } catch (const SyntaxFailure& f) {
        describe(f.message, f.offset);
        return {};
    }
}

} // namespace xb::compiler
