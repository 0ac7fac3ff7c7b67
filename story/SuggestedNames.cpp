/*
 * Holds two fixed lists of given names and chooses between them for a story. The choice looks at
 * the story id first and reads the stored character record only when the id alone does not decide.
 * Callers get views of constant arrays, so nothing is copied and there is nothing to free.
 * Whatever the input, one of the two lists comes back, and neither is empty.
 */
#include "story/SuggestedNames.h"

#include <array>

#include "story/PendingCharacterRecord.h"

namespace kav {
namespace {

// The size is written out, so it has to change with the list. One name too many does not compile,
// but one too few does: the array is then filled up with empty names at its end, and those would
// be offered like the others. The header's comment gives the same count and needs the same change.
constexpr std::array<std::string_view, 43> kMale = {
    "Nick",  "Cale",  "Blake", "Brock",  "Cade", "Chad", "Chase", "Clark", "Cole",  "Drake", "Grant",
    "Jack",  "Jake",  "Kent",  "Kurt",   "Luke", "Max",  "Neil",  "Ross",  "Todd",  "Trent", "Troy",
    "Vince", "Zane",  "Chet",  "Dane",   "Gage", "Finn", "Grey",  "Guy",   "Jayce", "Jude",  "Kai",
    "Saul",  "Slade", "Van",   "Vaughn", "Tate", "Hud",  "Jax",   "Pax",   "Dax",   "Sam"};

// The rule about the size holds here too: with 463 names left and the size still at 464, the last
// entry would be an empty string. The lists may overlap, as "Blake" is in both, so a name alone
// does not tell which list it came from. Names are stored as they are shown, with a capital first
// letter, and nothing here depends on their order.
constexpr std::array<std::string_view, 464> kFemale = {
    "Olivia",    "Emma",       "Charlotte", "Amelia",   "Ava",       "Sophia",     "Isabella",   "Mia",
    "Evelyn",    "Harper",     "Luna",      "Camila",   "Gianna",    "Eleanor",    "Ella",       "Abigail",
    "Sofia",     "Avery",      "Scarlett",  "Emily",    "Aria",      "Penelope",   "Chloe",      "Layla",
    "Mila",      "Nora",       "Madison",   "Ellie",    "Lily",      "Nova",       "Isla",       "Grace",
    "Aurora",    "Riley",      "Zoey",      "Willow",   "Emilia",    "Stella",     "Zoe",        "Victoria",
    "Hannah",    "Addison",    "Leah",      "Lucy",     "Eliana",    "Ivy",        "Everly",     "Lillian",
    "Paisley",   "Elena",      "Naomi",     "Maya",     "Natalie",   "Kinsley",    "Delilah",    "Claire",
    "Audrey",    "Aaliyah",    "Ruby",      "Brooklyn", "Alice",     "Aubrey",     "Autumn",     "Leilani",
    "Savannah",  "Valentina",  "Kennedy",   "Madelyn",  "Josephine", "Bella",      "Skylar",     "Genesis",
    "Sophie",    "Hailey",     "Sadie",     "Natalia",  "Quinn",     "Caroline",   "Allison",    "Gabriella",
    "Anna",      "Serenity",   "Nevaeh",    "Cora",     "Ariana",    "Emery",      "Lydia",      "Jade",
    "Sarah",     "Eva",        "Adeline",   "Madeline", "Piper",     "Rylee",      "Athena",     "Peyton",
    "Everleigh", "Vivian",     "Clara",     "Raelynn",  "Liliana",   "Samantha",   "Maria",      "Iris",
    "Ayla",      "Eloise",     "Lyla",      "Eliza",    "Hadley",    "Melody",     "Julia",      "Parker",
    "Rose",      "Isabelle",   "Brielle",   "Adalynn",  "Arya",      "Eden",       "Remi",       "Mackenzie",
    "Maeve",     "Margaret",   "Reagan",    "Charlie",  "Alaia",     "Melanie",    "Josie",      "Elliana",
    "Cecilia",   "Mary",       "Daisy",     "Alina",    "Lucia",     "Ximena",     "Juniper",    "Kaylee",
    "Magnolia",  "Summer",     "Adalyn",    "Sloane",   "Amara",     "Arianna",    "Isabel",     "Reese",
    "Emersyn",   "Sienna",     "Kehlani",   "River",    "Freya",     "Valerie",    "Blakely",    "Genevieve",
    "Esther",    "Valeria",    "Katherine", "Kylie",    "Norah",     "Amaya",      "Bailey",     "Ember",
    "Ryleigh",   "Georgia",    "Catalina",  "Emerson",  "Alexandra", "Faith",      "Jasmine",    "Ariella",
    "Ashley",    "Andrea",     "Millie",    "June",     "Khloe",     "Callie",     "Juliette",   "Sage",
    "Ada",       "Anastasia",  "Olive",     "Alani",    "Brianna",   "Rosalie",    "Molly",      "Brynlee",
    "Amy",       "Ruth",       "Aubree",    "Gemma",    "Taylor",    "Oakley",     "Margot",     "Arabella",
    "Sara",      "Journee",    "Harmony",   "Blake",    "Alaina",    "Aspen",      "Noelle",     "Selena",
    "Oaklynn",   "Morgan",     "Londyn",    "Zuri",     "Aliyah",    "Jordyn",     "Juliana",    "Finley",
    "Presley",   "Zara",       "Leila",     "Marley",   "Sawyer",    "Amira",      "Lilly",      "London",
    "Kimberly",  "Elsie",      "Ariel",     "Lila",     "Alana",     "Diana",      "Kamila",     "Nyla",
    "Vera",      "Hope",       "Annie",     "Kaia",     "Myla",      "Alyssa",     "Angela",     "Ana",
    "Lennon",    "Evangeline", "Rachel",    "Gracie",   "Rowan",     "Laila",      "Elise",      "Sutton",
    "Lilah",     "Adelyn",     "Phoebe",    "Octavia",  "Sydney",    "Wren",       "Lainey",     "Vanessa",
    "Teagan",    "Kayla",      "Malia",     "Elaina",   "Saylor",    "Brooke",     "Lola",       "Miriam",
    "Alayna",    "Adelaide",   "Daniela",   "Jane",     "Payton",    "Journey",    "Lilith",     "Delaney",
    "Dakota",    "Mya",        "Charlee",   "Alivia",   "Kailani",   "Lucille",    "Trinity",    "Gia",
    "Tatum",     "Raegan",     "Camille",   "Kaylani",  "Kali",      "Stevie",     "Maggie",     "Haven",
    "Tessa",     "Daphne",     "Adaline",   "Hayden",   "Joanna",    "Jocelyn",    "Lena",       "Juliet",
    "Fiona",     "Cataleya",   "Angelina",  "Leia",     "Paige",     "Milani",     "Talia",      "Rebecca",
    "Kendall",   "Harley",     "Lia",       "Phoenix",  "Dahlia",    "Logan",      "Camilla",    "Thea",
    "Jayla",     "Brooklynn",  "Blair",     "Vivienne", "Hallie",    "Madilyn",    "Mckenna",    "Evelynn",
    "Ophelia",   "Celeste",    "Alayah",    "Winter",   "Collins",   "Nina",       "Briella",    "Palmer",
    "Noa",       "Mckenzie",   "Kiara",     "Amari",    "Adriana",   "Gracelynn",  "Lauren",     "Cali",
    "Kalani",    "Aniyah",     "Nicole",    "Alexis",   "Mariah",    "Gabriela",   "Wynter",     "Amina",
    "Ariyah",    "Adelynn",    "Remington", "Reign",    "Alaya",     "Dream",      "Alexandria", "Willa",
    "Avianna",   "Makayla",    "Gracelyn",  "Elle",     "Amiyah",    "Arielle",    "Elianna",    "Giselle",
    "Brynn",     "Ainsley",    "Aitana",    "Charli",   "Demi",      "Makenna",    "Rosemary",   "Danna",
    "Izabella",  "Lilliana",   "Samara",    "Lana",     "Mabel",     "Everlee",    "Fatima",     "Leighton",
    "Esme",      "Raelyn",     "Madeleine", "Nayeli",   "Camryn",    "Kira",       "Annalise",   "Selah",
    "Serena",    "Royalty",    "Rylie",     "Celine",   "Laura",     "Brinley",    "Frances",    "Michelle",
    "Heidi",     "Rory",       "Sabrina",   "Destiny",  "Gwendolyn", "Alessandra", "Poppy",      "Amora",
    "Nylah",     "Luciana",    "Maisie",    "Miracle",  "Joy",       "Liana",      "Raven",      "Shiloh",
    "Allie",     "Daleyza",    "Kate",      "Lyric",    "Alicia",    "Lexi",       "Addilyn",    "Anaya",
    "Malani",    "Paislee",    "Elisa",     "Kayleigh", "Azalea",    "Francesca",  "Jordan",     "Regina",
    "Viviana",   "Aylin",      "Skye",      "Daniella", "Makenzie",  "Veronica",   "Legacy",     "Maia",
    "Ariah",     "Alessia",    "Carmen",    "Astrid",   "Maren",     "Helen",      "Felicity",   "Alexa",
    "Danielle",  "Lorelei",    "Paris",     "Adelina",  "Bianca",    "Gabrielle",  "Jazlyn",     "Scarlet",
    "Bristol",   "Navy",       "Esmeralda", "Colette",  "Stephanie", "Jolene",     "Marlee",     "Sarai",
    "Hattie",    "Nadia",      "Rosie",     "Kamryn",   "Kenzie",    "Alora",      "Holly",      "Matilda",
    "Sylvia",    "Cameron",    "Armani",    "Emelia",   "Keira",     "Braelynn",   "Jacqueline", "Alison"};

}  // namespace

// The span points at an array that lives as long as the program, so a caller may keep it. The
// names themselves are string literals and last just as long.
std::span<const std::string_view> suggestedMaleNames() { return kMale; }
std::span<const std::string_view> suggestedFemaleNames() { return kFemale; }

// Works through the cases in order and returns at the first that fits; the male list is what
// remains. The record is passed in as text, so this function reads no storage itself and the same
// arguments give the same list each time.
std::span<const std::string_view> suggestedNamesFor(std::string_view storyId,
                                                    const std::optional<std::string>& storedRecord) {
    // Looks for the mark anywhere in the id, with both underscores and the capital letter: "x_F_1"
    // matches, while "F_1" and "x_f_1" do not. This test comes first, so an id that holds both
    // marks gets the female list and its record is not looked at.
    if (storyId.find("_F_") != std::string_view::npos) return kFemale;
    // Without a stored record there is nothing to parse, and such a story falls through to the
    // male list. For an id with neither mark the record is ignored, even when it names a female
    // character.
    if (storyId.find("_A_") != std::string_view::npos && storedRecord) {
        // Parsing can fail, and the result is then empty. A record that cannot be read counts the
        // same as none, so the name panel still has names to suggest.
        const std::optional<PendingCharacterRecord> record = PendingCharacterRecord::parse(*storedRecord);
        // The gender must be exactly "female". For "x_A_1", a record with that gender gives the
        // female list, while "Female", "male" or an empty gender leads on to the male one.
        if (record && record->gender == "female") return kFemale;
    }
    // Reached by ids with neither mark, an empty id among them, and by "_A_" stories whose record
    // is absent, unreadable or not female.
    return kMale;
}

}  // namespace kav
