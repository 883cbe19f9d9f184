<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Niet opgelost</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Opgelost</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Alle series</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Namen en nummers zoeken</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Nummers zoeken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Terug naar figuur %1, waar u deze puzzel verliet</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 van %2 opgelost</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (hints)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, opgelost in %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, niet opgelost</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>manieren gevonden: %1 van %2</translation>
    </message>
</context>
<context>
    <name>FigureName</name>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Bliksem</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Haak</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Vlag</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>Wegwijzer</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>Voetenbank</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>Lange rechthoek</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Stekker</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>Breed trapezium</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>Hanger</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Helling</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapezium</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallellogram</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>Keper</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Ruit</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>Vlinderdas</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Podium</translation>
    </message>
    <message>
        <source>Rhomboid</source>
        <translation>Rhomboïde</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Zeshoek</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Boog</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>Trap</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Rechthoekige driehoek</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>Grote driehoek</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Letter E</translation>
    </message>
    <message>
        <source>Letter G</source>
        <translation>Letter G</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>Letter N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>Letter Z</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Cijfer 3</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Cijfer 5</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Cijfer 7</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Letter C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>Letter U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>Letter Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>Letter T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Cijfer 4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>Letter L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>Letter J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>Letter X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>Letter R</translation>
    </message>
    <message>
        <source>Letter M</source>
        <translation>Letter M</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Cijfer 1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Letter A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>Letter S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Cijfer 2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Letter F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>Letter H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>Letter I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>Letter K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>Letter V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>Letter P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Letter D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>Maansikkel</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>Groter-dan-teken</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>Zuurstok</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Zandloper</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Bliksemschicht</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>Pijl omhoog</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>Enterpijl</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Kroon</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>Pijlpunt</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kruis</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>Muzieknoot</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Vinkje</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Kikker</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinosaurus</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>Ezel</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Vos</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Hert</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>Zittende kat</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Adelaar</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>Lopende kat</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gans</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Kameel</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Konijn</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Paard</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Zwaan</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Zwaardvis</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Zeehond</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Vleermuis</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>Kat met hoge rug</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Schildpad</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>Maanvis</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>Liggende kat</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Olifant</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Kangoeroe</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>Kat die zich uitrekt</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Vogel</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Muis</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kat</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Eekhoorn</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Giraffe</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Uil</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Eend</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Beer</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Hond</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguïn</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>Zittende hond</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Slak</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>Ober</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>Drager</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>Handstand</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>Regendag</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>Hordeloper</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>Wandelaar</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>Vogelverschrikker</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>Voetballer</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Schaatser</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>Danser</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>Fakkeldrager</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>Duwen</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>Cheerleader</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Zwemmer</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Lezer</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>Hardloper</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Boogschutter</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Op de stoel</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>Gewichtheffer</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>Skiër</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>Schermer</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Zitten</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>Zwaaien</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>Knielen</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>Yoga</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Kaars</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Hamer</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Beker</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>Kandelaar</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>Tafellamp</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>Theepot</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>Halter</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>Katapult</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>Aambeeld</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>Trechter</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>Handbel</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Stoel</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>Dubbele bijl</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Bijl</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Zwaard</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Paraplu</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>Steelpan</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>Deegroller</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>Bed</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>Schroevendraaier</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Boormachine</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>Richtingbord</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>Hoge hoed</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Laars</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>Kop en schotel</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banier</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Kelk</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Fles</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Televisie</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>Schep</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Potlood</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>Keukenmes</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Sleutel</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Toren</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Kasteel</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Huis</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Vuurtoren</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Kerk</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>Schuur met silo</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>Circustent</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fabriek</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Wolkenkrabber</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>Pagode</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>Chalet</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Piramide</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>Tent</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>Iglo</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Tractor</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>Luchtballon</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Vliegtuig</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Onderzeeër</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>Tram</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>Bulldozer</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Raket</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>Graafmachine</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>Zeilboot</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>Kano</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopter</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>Sleepboot</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>Locomotief</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>Vikingschip</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>Stoomschip</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Vrachtwagen</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>Luchtschip</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>Zeilschip</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Jacht</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>Papieren bootje</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>Verkeersvliegtuig</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>Raceauto</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>Motorboot</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Dennenboom</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>Cactus</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>Kamerplant</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>Tulp in een pot</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Paddenstoel</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Boom</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Blad</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Tafelberg</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Deurstopper</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>Lange zeshoek</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Vijfhoek</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>Ankerpaal</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>Sleutelgatpaal</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Wimpel</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>Ratel</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>Gescheurde vlag</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>Totem</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Tweelingtoppen</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>Kam</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>Rits</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>IJspegel</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Zaagtand</translation>
    </message>
    <message>
        <source>Knotted Mast</source>
        <translation>Knoestige mast</translation>
    </message>
    <message>
        <source>Stacked Wedges</source>
        <translation>Gestapelde wiggen</translation>
    </message>
    <message>
        <source>Twin Arrows</source>
        <translation>Dubbele pijl</translation>
    </message>
    <message>
        <source>Crossed Gable</source>
        <translation>Gekruiste geveltop</translation>
    </message>
    <message>
        <source>Spiked Rampart</source>
        <translation>Stekelwal</translation>
    </message>
    <message>
        <source>Forked Slide</source>
        <translation>Gevorkte glijbaan</translation>
    </message>
    <message>
        <source>Serrated Plume</source>
        <translation>Gekartelde pluim</translation>
    </message>
    <message>
        <source>Horned Block</source>
        <translation>Gehoornd blok</translation>
    </message>
    <message>
        <source>Plunging Arrow</source>
        <translation>Duikende pijl</translation>
    </message>
    <message>
        <source>Crowned Barge</source>
        <translation>Gekroonde schuit</translation>
    </message>
    <message>
        <source>Folded Dart</source>
        <translation>Gevouwen pijl</translation>
    </message>
    <message>
        <source>Pointed Crossbar</source>
        <translation>Puntige dwarsbalk</translation>
    </message>
    <message>
        <source>Jointed Arm</source>
        <translation>Scharnierarm</translation>
    </message>
    <message>
        <source>Winged Peg</source>
        <translation>Gevleugelde pin</translation>
    </message>
    <message>
        <source>Spiked Spool</source>
        <translation>Klos met punt</translation>
    </message>
    <message>
        <source>Compass Needle</source>
        <translation>Kompasnaald</translation>
    </message>
    <message>
        <source>Curling Wave</source>
        <translation>Krullende golf</translation>
    </message>
    <message>
        <source>Gliding Swift</source>
        <translation>Zwevende gierzwaluw</translation>
    </message>
    <message>
        <source>Webbed Foot</source>
        <translation>Zwempoot</translation>
    </message>
    <message>
        <source>Hunched Raven</source>
        <translation>Ineengedoken raaf</translation>
    </message>
    <message>
        <source>Curled Seahorse</source>
        <translation>Gekruld zeepaardje</translation>
    </message>
    <message>
        <source>Leaky Faucet</source>
        <translation>Lekkende kraan</translation>
    </message>
    <message>
        <source>Bitten Crown</source>
        <translation>Aangebeten kroon</translation>
    </message>
    <message>
        <source>Gliding Ray</source>
        <translation>Zwevende rog</translation>
    </message>
    <message>
        <source>Twisted Hook</source>
        <translation>Verdraaide haak</translation>
    </message>
    <message>
        <source>Pointing Hand</source>
        <translation>Wijzende hand</translation>
    </message>
    <message>
        <source>Swooping Hawk</source>
        <translation>Duikende havik</translation>
    </message>
    <message>
        <source>Crouching Ox</source>
        <translation>Gehurkte os</translation>
    </message>
    <message>
        <source>Flapping Crow</source>
        <translation>Fladderende kraai</translation>
    </message>
    <message>
        <source>Darting Swift</source>
        <translation>Schietende gierzwaluw</translation>
    </message>
    <message>
        <source>Jagged Chimney</source>
        <translation>Kartelschoorsteen</translation>
    </message>
    <message>
        <source>Climbing Lizard</source>
        <translation>Klimmende hagedis</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Beugel</translation>
    </message>
    <message>
        <source>Kicking Boot</source>
        <translation>Schoppende laars</translation>
    </message>
    <message>
        <source>Hooked Periscope</source>
        <translation>Haakperiscoop</translation>
    </message>
    <message>
        <source>Bent Spindle</source>
        <translation>Verbogen spil</translation>
    </message>
    <message>
        <source>Leaning Flame</source>
        <translation>Schuine vlam</translation>
    </message>
    <message>
        <source>Pointed Mitten</source>
        <translation>Puntige want</translation>
    </message>
    <message>
        <source>Parrot Beak</source>
        <translation>Papegaaiensnavel</translation>
    </message>
    <message>
        <source>Birdhouse</source>
        <translation>Vogelhuisje</translation>
    </message>
    <message>
        <source>Crested Heron</source>
        <translation>Kuifreiger</translation>
    </message>
    <message>
        <source>Chimney Arrow</source>
        <translation>Schoorsteenpijl</translation>
    </message>
    <message>
        <source>Ruffled Crest</source>
        <translation>Rommelige kuif</translation>
    </message>
    <message>
        <source>Crank Handle</source>
        <translation>Slinger</translation>
    </message>
    <message>
        <source>Twisted Pedestal</source>
        <translation>Gedraaide sokkel</translation>
    </message>
    <message>
        <source>Perched Heron</source>
        <translation>Zittende reiger</translation>
    </message>
    <message>
        <source>Leaning Pine</source>
        <translation>Scheve den</translation>
    </message>
    <message>
        <source>Bent Quill</source>
        <translation>Gebogen ganzenveer</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Gekerfde paal</translation>
    </message>
    <message>
        <source>Splintered Mast</source>
        <translation>Versplinterde mast</translation>
    </message>
    <message>
        <source>Split Helmet</source>
        <translation>Gespleten helm</translation>
    </message>
    <message>
        <source>Knotted Branch</source>
        <translation>Knoestige tak</translation>
    </message>
    <message>
        <source>Forked Tiller</source>
        <translation>Gevorkte helmstok</translation>
    </message>
    <message>
        <source>Spurred Post</source>
        <translation>Paal met spoor</translation>
    </message>
    <message>
        <source>Bent Wrench</source>
        <translation>Kromme moersleutel</translation>
    </message>
    <message>
        <source>Jagged Stack</source>
        <translation>Gekartelde stapel</translation>
    </message>
    <message>
        <source>Pointing Mitten</source>
        <translation>Wijzende want</translation>
    </message>
    <message>
        <source>Gaping Jaw</source>
        <translation>Open kaak</translation>
    </message>
    <message>
        <source>Swallowtail Post</source>
        <translation>Zwaluwstaartpaal</translation>
    </message>
    <message>
        <source>Jagged Wing</source>
        <translation>Gekartelde vleugel</translation>
    </message>
    <message>
        <source>Ski Jump</source>
        <translation>Skischans</translation>
    </message>
    <message>
        <source>Split Crown</source>
        <translation>Gespleten kroon</translation>
    </message>
    <message>
        <source>Forked Root</source>
        <translation>Gevorkte wortel</translation>
    </message>
    <message>
        <source>Jagged Keel</source>
        <translation>Gekartelde kiel</translation>
    </message>
    <message>
        <source>Lean-to Shed</source>
        <translation>Afdak</translation>
    </message>
    <message>
        <source>Crooked Seat</source>
        <translation>Scheve zitting</translation>
    </message>
    <message>
        <source>Winged Helmet</source>
        <translation>Gevleugelde helm</translation>
    </message>
    <message>
        <source>Leaning Gable</source>
        <translation>Scheve gevel</translation>
    </message>
    <message>
        <source>Finned Barge</source>
        <translation>Vinnenschuit</translation>
    </message>
    <message>
        <source>Weathervane</source>
        <translation>Windwijzer</translation>
    </message>
    <message>
        <source>Stacked Chevrons</source>
        <translation>Gestapelde pijlpunten</translation>
    </message>
    <message>
        <source>Crowned Gate</source>
        <translation>Gekroonde poort</translation>
    </message>
    <message>
        <source>Crouching Gargoyle</source>
        <translation>Gehurkte waterspuwer</translation>
    </message>
    <message>
        <source>Perched Parrot</source>
        <translation>Zittende papegaai</translation>
    </message>
    <message>
        <source>Broken Battlement</source>
        <translation>Kapotte kanteel</translation>
    </message>
    <message>
        <source>Potbelly Stove</source>
        <translation>Potkachel</translation>
    </message>
    <message>
        <source>Alert Hare</source>
        <translation>Waakzame haas</translation>
    </message>
    <message>
        <source>Nesting Hen</source>
        <translation>Broedende kip</translation>
    </message>
    <message>
        <source>Swallowtail</source>
        <translation>Zwaluwstaart</translation>
    </message>
    <message>
        <source>Bent Periscope</source>
        <translation>Geknikte periscoop</translation>
    </message>
    <message>
        <source>Tumbling Blocks</source>
        <translation>Tuimelende blokken</translation>
    </message>
    <message>
        <source>Hanging Tag</source>
        <translation>Hangend label</translation>
    </message>
    <message>
        <source>Darting Minnow</source>
        <translation>Schietend visje</translation>
    </message>
    <message>
        <source>Spouted Crate</source>
        <translation>Kist met tuit</translation>
    </message>
    <message>
        <source>Balanced Diamond</source>
        <translation>Balancerende ruit</translation>
    </message>
    <message>
        <source>Horned Ramp</source>
        <translation>Gehoornde helling</translation>
    </message>
    <message>
        <source>Wide Boomerang</source>
        <translation>Brede boemerang</translation>
    </message>
    <message>
        <source>Perched Falcon</source>
        <translation>Zittende valk</translation>
    </message>
    <message>
        <source>Leaping Salmon</source>
        <translation>Springende zalm</translation>
    </message>
    <message>
        <source>Feathered Dart</source>
        <translation>Gevederde pijl</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Flesopener</translation>
    </message>
    <message>
        <source>Wavy Chimney</source>
        <translation>Golvende schoorsteen</translation>
    </message>
    <message>
        <source>Bitten Block</source>
        <translation>Aangebeten blok</translation>
    </message>
    <message>
        <source>Leaning Bastion</source>
        <translation>Scheve bastion</translation>
    </message>
    <message>
        <source>Zigzag Pillar</source>
        <translation>Zigzagpilaar</translation>
    </message>
    <message>
        <source>Low Slipper</source>
        <translation>Lage slof</translation>
    </message>
    <message>
        <source>Crane Arm</source>
        <translation>Kraanarm</translation>
    </message>
    <message>
        <source>Stepped Plinth</source>
        <translation>Getrapte sokkel</translation>
    </message>
    <message>
        <source>Peaked Cap</source>
        <translation>Pet</translation>
    </message>
    <message>
        <source>Notched Crate</source>
        <translation>Gekerfde kist</translation>
    </message>
    <message>
        <source>Ruffled Feather</source>
        <translation>Verfomfaaide veer</translation>
    </message>
    <message>
        <source>Desk Stapler</source>
        <translation>Nietmachine</translation>
    </message>
    <message>
        <source>Sprouting Shoot</source>
        <translation>Ontspruitende scheut</translation>
    </message>
    <message>
        <source>Forked Post</source>
        <translation>Gevorkte paal</translation>
    </message>
    <message>
        <source>Twin Barbs</source>
        <translation>Dubbele weerhaak</translation>
    </message>
    <message>
        <source>Broken Shield</source>
        <translation>Gebroken schild</translation>
    </message>
    <message>
        <source>Swinging Ladle</source>
        <translation>Zwaaiende soeplepel</translation>
    </message>
    <message>
        <source>Wind Sock</source>
        <translation>Windzak</translation>
    </message>
    <message>
        <source>Shepherd&apos;s Crook</source>
        <translation>Herdersstaf</translation>
    </message>
    <message>
        <source>Periscope</source>
        <translation>Periscoop</translation>
    </message>
    <message>
        <source>Docked Barge</source>
        <translation>Afgemeerde schuit</translation>
    </message>
    <message>
        <source>Crumbled Wall</source>
        <translation>Brokkelige muur</translation>
    </message>
    <message>
        <source>Crab Claw</source>
        <translation>Krabbenschaar</translation>
    </message>
    <message>
        <source>Beaked Mound</source>
        <translation>Snavelheuvel</translation>
    </message>
    <message>
        <source>Snouted Wedge</source>
        <translation>Snuitwig</translation>
    </message>
    <message>
        <source>Horned Roof</source>
        <translation>Gehoornd dak</translation>
    </message>
    <message>
        <source>Tilted Kettle</source>
        <translation>Scheve ketel</translation>
    </message>
    <message>
        <source>Leaning Pawn</source>
        <translation>Scheve pion</translation>
    </message>
    <message>
        <source>Tilted Pillar</source>
        <translation>Scheve pilaar</translation>
    </message>
    <message>
        <source>Sloping Awning</source>
        <translation>Schuine luifel</translation>
    </message>
    <message>
        <source>Slanted Lever</source>
        <translation>Schuine hendel</translation>
    </message>
    <message>
        <source>Bent Ladle</source>
        <translation>Kromme pollepel</translation>
    </message>
    <message>
        <source>Jagged Roof</source>
        <translation>Gekarteld dak</translation>
    </message>
    <message>
        <source>Beaked Nut</source>
        <translation>Snavelmoer</translation>
    </message>
    <message>
        <source>Tailed Gourd</source>
        <translation>Kalebas met staart</translation>
    </message>
    <message>
        <source>Tilted Dustpan</source>
        <translation>Scheef stofblik</translation>
    </message>
    <message>
        <source>Tilted Pinwheel</source>
        <translation>Scheef molentje</translation>
    </message>
    <message>
        <source>Crooked Rattle</source>
        <translation>Kromme rammelaar</translation>
    </message>
    <message>
        <source>Toothed Ramp</source>
        <translation>Getande helling</translation>
    </message>
    <message>
        <source>Lopsided Tower</source>
        <translation>Scheve toren</translation>
    </message>
    <message>
        <source>Leaning Torch</source>
        <translation>Schuine fakkel</translation>
    </message>
    <message>
        <source>Bent Wing</source>
        <translation>Geknikte vleugel</translation>
    </message>
    <message>
        <source>Stout Pawn</source>
        <translation>Gezette pion</translation>
    </message>
    <message>
        <source>Jagged Barge</source>
        <translation>Gekartelde schuit</translation>
    </message>
    <message>
        <source>Creeping Slug</source>
        <translation>Kruipende naaktslak</translation>
    </message>
    <message>
        <source>Slanted Ski</source>
        <translation>Schuine ski</translation>
    </message>
    <message>
        <source>Leaning Lectern</source>
        <translation>Scheve lessenaar</translation>
    </message>
    <message>
        <source>Split Chisel</source>
        <translation>Gespleten beitel</translation>
    </message>
    <message>
        <source>Plumb Bob</source>
        <translation>Schietlood</translation>
    </message>
    <message>
        <source>Notched Spindle</source>
        <translation>Gekerfde spil</translation>
    </message>
    <message>
        <source>Blunt Arrowhead</source>
        <translation>Stompe pijlpunt</translation>
    </message>
    <message>
        <source>Stepped Sail</source>
        <translation>Getrapt zeil</translation>
    </message>
    <message>
        <source>Sloping Trough</source>
        <translation>Hellende goot</translation>
    </message>
    <message>
        <source>Hooked Sack</source>
        <translation>Haakzak</translation>
    </message>
    <message>
        <source>Notched Lantern</source>
        <translation>Gekerfde lantaarn</translation>
    </message>
    <message>
        <source>Drooping Anvil</source>
        <translation>Hangend aambeeld</translation>
    </message>
    <message>
        <source>Playground Slide</source>
        <translation>Glijbaan</translation>
    </message>
    <message>
        <source>Notched Chute</source>
        <translation>Gekerfde goot</translation>
    </message>
    <message>
        <source>Notched Cone</source>
        <translation>Gekerfd hoorntje</translation>
    </message>
    <message>
        <source>Tumbling Block</source>
        <translation>Tuimelend blok</translation>
    </message>
    <message>
        <source>Crooked Beak</source>
        <translation>Kromme snavel</translation>
    </message>
    <message>
        <source>Finned Sled</source>
        <translation>Vinslee</translation>
    </message>
    <message>
        <source>Strapped Helmet</source>
        <translation>Helm met riem</translation>
    </message>
    <message>
        <source>Chipped Bowl</source>
        <translation>Geschilferde kom</translation>
    </message>
    <message>
        <source>Pointed Chest</source>
        <translation>Puntige kist</translation>
    </message>
    <message>
        <source>Perched Dove</source>
        <translation>Zittende duif</translation>
    </message>
    <message>
        <source>Drowsy Whale</source>
        <translation>Slaperige walvis</translation>
    </message>
    <message>
        <source>Crested Beak</source>
        <translation>Kuifsnavel</translation>
    </message>
    <message>
        <source>Crested Slipper</source>
        <translation>Kuifpantoffel</translation>
    </message>
    <message>
        <source>Eared Column</source>
        <translation>Oorzuil</translation>
    </message>
    <message>
        <source>Folded Ribbon</source>
        <translation>Gevouwen lint</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>Tekstballon</translation>
    </message>
    <message>
        <source>Serpent Column</source>
        <translation>Slangenzuil</translation>
    </message>
    <message>
        <source>Stranded Ferry</source>
        <translation>Gestrande veerboot</translation>
    </message>
    <message>
        <source>Waving Mitten</source>
        <translation>Zwaaiende want</translation>
    </message>
    <message>
        <source>Split Bud</source>
        <translation>Gespleten knop</translation>
    </message>
    <message>
        <source>Split Lantern</source>
        <translation>Gespleten lantaarn</translation>
    </message>
    <message>
        <source>Slumped Chimney</source>
        <translation>Verzakte schoorsteen</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>Torenspits</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Staak</translation>
    </message>
    <message>
        <source>Hooked Roof</source>
        <translation>Haakdak</translation>
    </message>
    <message>
        <source>Swallowtail Slab</source>
        <translation>Zwaluwstaartplaat</translation>
    </message>
    <message>
        <source>Slanted Hood</source>
        <translation>Schuine kap</translation>
    </message>
    <message>
        <source>Sloped Chimney</source>
        <translation>Afgeschuinde schoorsteen</translation>
    </message>
    <message>
        <source>Luggage Tag</source>
        <translation>Bagagelabel</translation>
    </message>
    <message>
        <source>Chipped Steeple</source>
        <translation>Afgebrokkelde torenspits</translation>
    </message>
    <message>
        <source>Sliding Ribbon</source>
        <translation>Glijdend lint</translation>
    </message>
    <message>
        <source>Jagged Sail</source>
        <translation>Gekarteld zeil</translation>
    </message>
    <message>
        <source>Pipe Elbow</source>
        <translation>Kniestuk</translation>
    </message>
    <message>
        <source>Hooked Shield</source>
        <translation>Haakschild</translation>
    </message>
    <message>
        <source>Double Pennant</source>
        <translation>Dubbele wimpel</translation>
    </message>
    <message>
        <source>Snowplough</source>
        <translation>Sneeuwschuiver</translation>
    </message>
    <message>
        <source>Bitten Column</source>
        <translation>Aangebeten zuil</translation>
    </message>
    <message>
        <source>Long Loaf</source>
        <translation>Langwerpig brood</translation>
    </message>
    <message>
        <source>Lopsided Heart</source>
        <translation>Scheef hart</translation>
    </message>
    <message>
        <source>Stubby Rattle</source>
        <translation>Stevige rammelaar</translation>
    </message>
    <message>
        <source>Diamond Paddle</source>
        <translation>Ruitpeddel</translation>
    </message>
    <message>
        <source>Tailed Kite</source>
        <translation>Staartvlieger</translation>
    </message>
    <message>
        <source>Tilted Bookend</source>
        <translation>Scheve boekensteun</translation>
    </message>
    <message>
        <source>Drifting Kite</source>
        <translation>Zwevende vlieger</translation>
    </message>
    <message>
        <source>Folded Fan</source>
        <translation>Gevouwen waaier</translation>
    </message>
    <message>
        <source>Tilted Tray</source>
        <translation>Scheef dienblad</translation>
    </message>
    <message>
        <source>Slanted Plank</source>
        <translation>Schuine plank</translation>
    </message>
    <message>
        <source>Pointed Pebble</source>
        <translation>Puntige kiezel</translation>
    </message>
    <message>
        <source>Coiled Shell</source>
        <translation>Gekrulde schelp</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>Eenvoudige vormen</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Letters en cijfers</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbolen</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Dieren</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Mensen</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>Voorwerpen en gereedschap</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Gebouwen</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>Boten en voertuigen</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Planten</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>Convexe vormen</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>Moeilijke vormen</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Pad niet gevonden.
Controleer of het juiste pad is opgegeven.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Kan bestand %1 niet openen.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Kan bestand %1 niet aanmaken.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 is geen puzzelbestand.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Er is onvoldoende geheugen om deze opdracht te voltooien.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Een onverwachte fout heeft deze opdracht afgebroken.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Help</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Tijd: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nieuwe beste tijd!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Beste: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Een nieuwe manier!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Huidige figuur: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figuren: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Puzzel: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Spel: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Versie 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 januari 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Auteur:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Browse Figures</source>
        <translation>Figuren bekijken</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pelen</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spel laden</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spel opslaan</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Vorige figuur</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Volgende figuur</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Standaardpuzzel</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Puzzel laden</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nieuwe puzzel</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Puzzel opslaan</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Figuur toevoegen</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Figuur bijwerken</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Figuur verwijderen</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Muziek inschakelen</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Geluid inschakelen</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Skin kiezen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Andere producten</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>E-mail aan de auteur</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Puzzel kiezen</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Puzzelwizard</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>%1 afsluiten?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>Figuur bestaat niet!
Gebruik de puzzelwizard om de puzzel te bewerken.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>U moet eerst de puzzel opslaan!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Uitstekend gedaan!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Mooi resultaat!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Slim bedacht!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>Puzzel %1 bestaat niet!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>De puzzel die bij het spel hoort, is niet gevonden op %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>In plaats daarvan is een nieuwe puzzel begonnen: maak uw eigen figuren met de Puzzelwizard.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Zet ongedaan maken</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Zet opnieuw doen</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Stukken terugzetten</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Wilt u de wijzigingen in de puzzel %1 opslaan?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>De figuren die u hebt toegevoegd, bijgewerkt of verwijderd gaan verloren als u ze niet opslaat.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>Het spel is de vorige keer beëindigd met niet-opgeslagen wijzigingen in de puzzel %1.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Wilt u ze herstellen? Als u ze verwerpt, zijn ze voorgoed verloren; als u annuleert, wordt het u bij de volgende start opnieuw gevraagd.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Er kon geen webbrowser worden gestart. Het adres is:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Er kon geen e-mailprogramma worden gestart. Schrijf naar:
%1
Onderwerp: %2</translation>
    </message>
</context>
</TS>
