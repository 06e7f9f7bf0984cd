// ANames.cpp: the bot name pool.
#include "game/main/ANames.h"

// Supplies one shared, read-only list of names, built on the first call and handed out by
// reference from then on. Later calls cost no allocation, and all callers see the same order.
const std::vector<std::string>& A::Names() {
    // The list holds 16 rows of seven given names, indexes 0 to 111, then the surnames from
    // "Smith" at 112 to "Price" at 199. Being a function-local static, it is ready for a caller
    // that runs during the start-up of another source file. Keep new entries distinct and a single
    // word, and update the count of 200 promised in the header when the length changes.
    static const std::vector<std::string> names = {
        "James",      "Mary",      "Robert",    "Patricia",  "John",      "Jennifer", "Michael",
        "Linda",      "David",     "Elizabeth", "William",   "Barbara",   "Richard",  "Susan",
        "Joseph",     "Jessica",   "Thomas",    "Sarah",     "Charles",   "Karen",    "Christopher",
        "Lisa",       "Daniel",    "Nancy",     "Matthew",   "Betty",     "Anthony",  "Margaret",
        "Mark",       "Sandra",    "Donald",    "Ashley",    "Steven",    "Kimberly", "Paul",
        "Emily",      "Andrew",    "Donna",     "Joshua",    "Michelle",  "Kenneth",  "Carol",
        "Kevin",      "Amanda",    "Brian",     "Dorothy",   "George",    "Melissa",  "Timothy",
        "Deborah",    "Ronald",    "Stephanie", "Edward",    "Rebecca",   "Jason",    "Sharon",
        "Jeffrey",    "Laura",     "Ryan",      "Cynthia",   "Jacob",     "Kathleen", "Gary",
        "Amy",        "Nicholas",  "Angela",    "Eric",      "Shirley",   "Jonathan", "Anna",
        "Stephen",    "Brenda",    "Larry",     "Pamela",    "Justin",    "Emma",     "Scott",
        "Nicole",     "Brandon",   "Helen",     "Benjamin",  "Samantha",  "Samuel",   "Katherine",
        "Gregory",    "Christine", "Alexander", "Debra",     "Frank",     "Rachel",   "Patrick",
        "Carolyn",    "Raymond",   "Janet",     "Jack",      "Catherine", "Dennis",   "Maria",
        "Jerry",      "Heather",   "Tyler",     "Diane",     "Aaron",     "Ruth",     "Jose",
        "Julie",      "Adam",      "Olivia",    "Nathan",    "Joyce",     "Henry",    "Virginia",
        "Smith",      "Johnson",   "Williams",  "Brown",     "Jones",     "Garcia",   "Miller",
        "Davis",      "Rodriguez", "Martinez",  "Hernandez", "Lopez",     "Gonzalez", "Wilson",
        "Anderson",   "Taylor",    "Moore",     "Jackson",   "Martin",    "Lee",      "Perez",
        "Thompson",   "White",     "Harris",    "Sanchez",   "Clark",     "Ramirez",  "Lewis",
        "Robinson",   "Walker",    "Young",     "Allen",     "King",      "Wright",   "Torres",
        "Nguyen",     "Hill",      "Flores",    "Green",     "Adams",     "Nelson",   "Baker",
        "Hall",       "Rivera",    "Campbell",  "Mitchell",  "Carter",    "Roberts",  "Gomez",
        "Phillips",   "Evans",     "Turner",    "Diaz",      "Parker",    "Cruz",     "Edwards",
        "Collins",    "Reyes",     "Stewart",   "Morris",    "Morales",   "Murphy",   "Cook",
        "Rogers",     "Gutierrez", "Ortiz",     "Morgan",    "Cooper",    "Peterson", "Bailey",
        "Reed",       "Kelly",     "Howard",    "Ramos",     "Kim",       "Cox",      "Ward",
        "Richardson", "Watson",    "Brooks",    "Chavez",    "Wood",      "Bennett",  "Gray",
        "Mendoza",    "Ruiz",      "Hughes",    "Price",
    };
    // The reference stays valid until the statics are destroyed at exit. A caller that wants to
    // shuffle the names or strike out used ones has to work on its own copy.
    return names;
}
