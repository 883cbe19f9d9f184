<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Não resolvidas</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resolvidas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Todas as séries</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Buscar nomes e números</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Buscar números</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Voltar à figura %1, onde você deixou este quebra-cabeça</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 de %2 resolvidas</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (dicas)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, resolvida em %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, não resolvida</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>formas encontradas: %1 de %2</translation>
    </message>
</context>
<context>
    <name>FigureName</name>
    <message>
        <source>Zigzag</source>
        <translation>Ziguezague</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bandeira</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>Placa de sinalização</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>Banquinho</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>Retângulo longo</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Plugue</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>Trapézio largo</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>Pingente</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapézio</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>Divisa</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losango</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>Gravata-borboleta</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Pódio</translation>
    </message>
    <message>
        <source>Rhomboid</source>
        <translation>Romboide</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>Escada</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Triângulo retângulo</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>Triângulo grande</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Letra E</translation>
    </message>
    <message>
        <source>Letter G</source>
        <translation>Letra G</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>Letra N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>Letra Z</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Número 3</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Número 5</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Número 7</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Letra C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>Letra U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>Letra Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>Letra T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Número 4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>Letra L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>Letra J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>Letra X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>Letra R</translation>
    </message>
    <message>
        <source>Letter M</source>
        <translation>Letra M</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Número 1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Letra A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>Letra S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Número 2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Letra F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>Letra H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>Letra I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>Letra K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>Letra V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>Letra P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Letra D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>Lua crescente</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>Sinal de maior que</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>Bengala doce</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Ampulheta</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Relâmpago</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>Seta para cima</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>Seta de retorno</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Coroa</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>Ponta de flecha</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>Nota musical</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Tique</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Sapo</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinossauro</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>Burro</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Raposa</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Veado</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>Gato sentado</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Águia</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>Gato andando</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Ganso</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Camelo</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Coelho</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Cavalo</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Cisne</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Peixe-espada</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Foca</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Morcego</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>Gato arqueado</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Tartaruga</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>Peixe-anjo</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>Gato deitado</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Canguru</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>Gato se espreguiçando</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Pássaro</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Camundongo</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Esquilo</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Girafa</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Coruja</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Pato</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Urso</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Cachorro</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguim</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>Cachorro sentado</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Caracol</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Peixe</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>Garçom</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>Carregador</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>Parada de mão</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>Dia de chuva</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>Corredor de barreiras</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>Caminhante</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>Espantalho</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>Jogador de futebol</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Patinador</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>Dançarino</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>Portador da tocha</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>Empurrando</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>Líder de torcida</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Nadador</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>Corredor</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Arqueiro</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Na cadeira</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>Levantador de peso</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>Esquiador</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>Esgrimista</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Sentado</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>Saltador</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>Aceno</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>Ajoelhado</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>Ioga</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Vela</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Martelo</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Troféu</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>Castiçal</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>Abajur</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>Bule</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>Haltere</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>Estilingue</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>Bigorna</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>Funil</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>Sineta</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Cadeira</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>Machado duplo</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Machado</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Espada</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Guarda-chuva</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>Panela</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>Rolo de massa</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>Cama</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>Chave de fenda</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Furadeira</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>Placa de direção</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>Cartola</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Bota</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>Xícara e pires</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Estandarte</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Taça</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Garrafa</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Televisão</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>Pá</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápis</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>Faca de cozinha</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Torre</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castelo</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Farol</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Igreja</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>Celeiro e silo</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>Tenda de circo</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fábrica</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Arranha-céu</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>Pagode</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>Chalé</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirâmide</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>Barraca</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>Iglu</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Trator</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>Balão de ar quente</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Avião</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tanque</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Submarino</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>Bonde</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>Trator de esteira</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Foguete</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>Escavadeira</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>Veleiro</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>Canoa</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>Rebocador</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>Locomotiva</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Ônibus</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>Barco viking</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>Navio a vapor</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Caminhão</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>Dirigível</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Carro</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>Navio a vela</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Iate</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>Barco de papel</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>Avião de passageiros</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>Carro de corrida</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>Lancha</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Pinheiro</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>Cacto</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>Planta em vaso</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>Tulipa no vaso</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Cogumelo</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árvore</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Folha</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Chapada</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Calço de porta</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>Hexágono longo</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentágono</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>Poste de ancoragem</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>Poste de fechadura</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Flâmula</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>Catraca</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>Bandeira rasgada</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>Totem</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Picos gêmeos</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>Zíper</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>Pingente de gelo</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Dente de serra</translation>
    </message>
    <message>
        <source>Knotted Mast</source>
        <translation>Mastro nodoso</translation>
    </message>
    <message>
        <source>Stacked Wedges</source>
        <translation>Cunhas empilhadas</translation>
    </message>
    <message>
        <source>Twin Arrows</source>
        <translation>Setas gêmeas</translation>
    </message>
    <message>
        <source>Crossed Gable</source>
        <translation>Empena cruzada</translation>
    </message>
    <message>
        <source>Spiked Rampart</source>
        <translation>Muralha com pontas</translation>
    </message>
    <message>
        <source>Forked Slide</source>
        <translation>Escorregador bifurcado</translation>
    </message>
    <message>
        <source>Serrated Plume</source>
        <translation>Penacho serrilhado</translation>
    </message>
    <message>
        <source>Horned Block</source>
        <translation>Bloco com chifres</translation>
    </message>
    <message>
        <source>Plunging Arrow</source>
        <translation>Flecha mergulhando</translation>
    </message>
    <message>
        <source>Crowned Barge</source>
        <translation>Barcaça coroada</translation>
    </message>
    <message>
        <source>Folded Dart</source>
        <translation>Dardo dobrado</translation>
    </message>
    <message>
        <source>Pointed Crossbar</source>
        <translation>Travessa pontuda</translation>
    </message>
    <message>
        <source>Jointed Arm</source>
        <translation>Braço articulado</translation>
    </message>
    <message>
        <source>Winged Peg</source>
        <translation>Estaca alada</translation>
    </message>
    <message>
        <source>Spiked Spool</source>
        <translation>Carretel com ponta</translation>
    </message>
    <message>
        <source>Compass Needle</source>
        <translation>Agulha de bússola</translation>
    </message>
    <message>
        <source>Curling Wave</source>
        <translation>Onda enrolada</translation>
    </message>
    <message>
        <source>Gliding Swift</source>
        <translation>Andorinhão planando</translation>
    </message>
    <message>
        <source>Webbed Foot</source>
        <translation>Pata palmada</translation>
    </message>
    <message>
        <source>Hunched Raven</source>
        <translation>Corvo encurvado</translation>
    </message>
    <message>
        <source>Curled Seahorse</source>
        <translation>Cavalo-marinho curvado</translation>
    </message>
    <message>
        <source>Leaky Faucet</source>
        <translation>Torneira pingando</translation>
    </message>
    <message>
        <source>Bitten Crown</source>
        <translation>Coroa mordida</translation>
    </message>
    <message>
        <source>Gliding Ray</source>
        <translation>Arraia planadora</translation>
    </message>
    <message>
        <source>Twisted Hook</source>
        <translation>Gancho torcido</translation>
    </message>
    <message>
        <source>Pointing Hand</source>
        <translation>Mão apontando</translation>
    </message>
    <message>
        <source>Swooping Hawk</source>
        <translation>Gavião mergulhando</translation>
    </message>
    <message>
        <source>Crouching Ox</source>
        <translation>Boi agachado</translation>
    </message>
    <message>
        <source>Flapping Crow</source>
        <translation>Corvo batendo asas</translation>
    </message>
    <message>
        <source>Darting Swift</source>
        <translation>Andorinhão veloz</translation>
    </message>
    <message>
        <source>Jagged Chimney</source>
        <translation>Chaminé dentada</translation>
    </message>
    <message>
        <source>Climbing Lizard</source>
        <translation>Lagartixa escaladora</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Kicking Boot</source>
        <translation>Bota chutando</translation>
    </message>
    <message>
        <source>Hooked Periscope</source>
        <translation>Periscópio em gancho</translation>
    </message>
    <message>
        <source>Bent Spindle</source>
        <translation>Fuso torto</translation>
    </message>
    <message>
        <source>Leaning Flame</source>
        <translation>Chama inclinada</translation>
    </message>
    <message>
        <source>Pointed Mitten</source>
        <translation>Luva pontuda</translation>
    </message>
    <message>
        <source>Parrot Beak</source>
        <translation>Bico de papagaio</translation>
    </message>
    <message>
        <source>Birdhouse</source>
        <translation>Casinha de passarinho</translation>
    </message>
    <message>
        <source>Crested Heron</source>
        <translation>Garça com crista</translation>
    </message>
    <message>
        <source>Chimney Arrow</source>
        <translation>Flecha com chaminé</translation>
    </message>
    <message>
        <source>Ruffled Crest</source>
        <translation>Crista eriçada</translation>
    </message>
    <message>
        <source>Crank Handle</source>
        <translation>Manivela</translation>
    </message>
    <message>
        <source>Twisted Pedestal</source>
        <translation>Pedestal retorcido</translation>
    </message>
    <message>
        <source>Perched Heron</source>
        <translation>Garça pousada</translation>
    </message>
    <message>
        <source>Leaning Pine</source>
        <translation>Pinheiro inclinado</translation>
    </message>
    <message>
        <source>Bent Quill</source>
        <translation>Pena curvada</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Poste entalhado</translation>
    </message>
    <message>
        <source>Splintered Mast</source>
        <translation>Mastro lascado</translation>
    </message>
    <message>
        <source>Split Helmet</source>
        <translation>Elmo partido</translation>
    </message>
    <message>
        <source>Knotted Branch</source>
        <translation>Galho nodoso</translation>
    </message>
    <message>
        <source>Forked Tiller</source>
        <translation>Cana de leme bifurcada</translation>
    </message>
    <message>
        <source>Spurred Post</source>
        <translation>Poste com espora</translation>
    </message>
    <message>
        <source>Bent Wrench</source>
        <translation>Chave torta</translation>
    </message>
    <message>
        <source>Jagged Stack</source>
        <translation>Pilha dentada</translation>
    </message>
    <message>
        <source>Pointing Mitten</source>
        <translation>Luva apontando</translation>
    </message>
    <message>
        <source>Gaping Jaw</source>
        <translation>Mandíbula aberta</translation>
    </message>
    <message>
        <source>Swallowtail Post</source>
        <translation>Poste rabo de andorinha</translation>
    </message>
    <message>
        <source>Jagged Wing</source>
        <translation>Asa serrilhada</translation>
    </message>
    <message>
        <source>Ski Jump</source>
        <translation>Rampa de salto</translation>
    </message>
    <message>
        <source>Split Crown</source>
        <translation>Coroa partida</translation>
    </message>
    <message>
        <source>Forked Root</source>
        <translation>Raiz bifurcada</translation>
    </message>
    <message>
        <source>Jagged Keel</source>
        <translation>Quilha serrilhada</translation>
    </message>
    <message>
        <source>Lean-to Shed</source>
        <translation>Puxadinho</translation>
    </message>
    <message>
        <source>Crooked Seat</source>
        <translation>Assento torto</translation>
    </message>
    <message>
        <source>Winged Helmet</source>
        <translation>Elmo alado</translation>
    </message>
    <message>
        <source>Leaning Gable</source>
        <translation>Empena inclinada</translation>
    </message>
    <message>
        <source>Finned Barge</source>
        <translation>Barcaça com barbatana</translation>
    </message>
    <message>
        <source>Weathervane</source>
        <translation>Cata-vento</translation>
    </message>
    <message>
        <source>Stacked Chevrons</source>
        <translation>Setas empilhadas</translation>
    </message>
    <message>
        <source>Crowned Gate</source>
        <translation>Portão coroado</translation>
    </message>
    <message>
        <source>Crouching Gargoyle</source>
        <translation>Gárgula agachada</translation>
    </message>
    <message>
        <source>Perched Parrot</source>
        <translation>Papagaio empoleirado</translation>
    </message>
    <message>
        <source>Broken Battlement</source>
        <translation>Ameia quebrada</translation>
    </message>
    <message>
        <source>Potbelly Stove</source>
        <translation>Fogão barrigudo</translation>
    </message>
    <message>
        <source>Alert Hare</source>
        <translation>Lebre alerta</translation>
    </message>
    <message>
        <source>Nesting Hen</source>
        <translation>Galinha choca</translation>
    </message>
    <message>
        <source>Swallowtail</source>
        <translation>Rabo de andorinha</translation>
    </message>
    <message>
        <source>Bent Periscope</source>
        <translation>Periscópio dobrado</translation>
    </message>
    <message>
        <source>Tumbling Blocks</source>
        <translation>Blocos caindo</translation>
    </message>
    <message>
        <source>Hanging Tag</source>
        <translation>Etiqueta pendurada</translation>
    </message>
    <message>
        <source>Darting Minnow</source>
        <translation>Peixinho ligeiro</translation>
    </message>
    <message>
        <source>Spouted Crate</source>
        <translation>Caixote com bico</translation>
    </message>
    <message>
        <source>Balanced Diamond</source>
        <translation>Losango equilibrado</translation>
    </message>
    <message>
        <source>Horned Ramp</source>
        <translation>Rampa com chifres</translation>
    </message>
    <message>
        <source>Wide Boomerang</source>
        <translation>Bumerangue largo</translation>
    </message>
    <message>
        <source>Perched Falcon</source>
        <translation>Falcão empoleirado</translation>
    </message>
    <message>
        <source>Leaping Salmon</source>
        <translation>Salmão saltando</translation>
    </message>
    <message>
        <source>Feathered Dart</source>
        <translation>Dardo emplumado</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Abridor de garrafas</translation>
    </message>
    <message>
        <source>Wavy Chimney</source>
        <translation>Chaminé ondulada</translation>
    </message>
    <message>
        <source>Bitten Block</source>
        <translation>Bloco mordido</translation>
    </message>
    <message>
        <source>Leaning Bastion</source>
        <translation>Bastião inclinado</translation>
    </message>
    <message>
        <source>Zigzag Pillar</source>
        <translation>Pilar em zigue-zague</translation>
    </message>
    <message>
        <source>Low Slipper</source>
        <translation>Pantufa baixa</translation>
    </message>
    <message>
        <source>Crane Arm</source>
        <translation>Braço de guindaste</translation>
    </message>
    <message>
        <source>Stepped Plinth</source>
        <translation>Pedestal escalonado</translation>
    </message>
    <message>
        <source>Peaked Cap</source>
        <translation>Boné</translation>
    </message>
    <message>
        <source>Notched Crate</source>
        <translation>Caixote lascado</translation>
    </message>
    <message>
        <source>Ruffled Feather</source>
        <translation>Pena eriçada</translation>
    </message>
    <message>
        <source>Desk Stapler</source>
        <translation>Grampeador</translation>
    </message>
    <message>
        <source>Sprouting Shoot</source>
        <translation>Broto nascente</translation>
    </message>
    <message>
        <source>Forked Post</source>
        <translation>Poste bifurcado</translation>
    </message>
    <message>
        <source>Twin Barbs</source>
        <translation>Farpas gêmeas</translation>
    </message>
    <message>
        <source>Broken Shield</source>
        <translation>Escudo partido</translation>
    </message>
    <message>
        <source>Swinging Ladle</source>
        <translation>Concha balançando</translation>
    </message>
    <message>
        <source>Wind Sock</source>
        <translation>Biruta</translation>
    </message>
    <message>
        <source>Shepherd&apos;s Crook</source>
        <translation>Cajado</translation>
    </message>
    <message>
        <source>Periscope</source>
        <translation>Periscópio</translation>
    </message>
    <message>
        <source>Docked Barge</source>
        <translation>Barcaça atracada</translation>
    </message>
    <message>
        <source>Crumbled Wall</source>
        <translation>Muro em ruínas</translation>
    </message>
    <message>
        <source>Crab Claw</source>
        <translation>Garra de caranguejo</translation>
    </message>
    <message>
        <source>Beaked Mound</source>
        <translation>Monte com bico</translation>
    </message>
    <message>
        <source>Snouted Wedge</source>
        <translation>Cunha com focinho</translation>
    </message>
    <message>
        <source>Horned Roof</source>
        <translation>Telhado com chifre</translation>
    </message>
    <message>
        <source>Tilted Kettle</source>
        <translation>Chaleira inclinada</translation>
    </message>
    <message>
        <source>Leaning Pawn</source>
        <translation>Peão inclinado</translation>
    </message>
    <message>
        <source>Tilted Pillar</source>
        <translation>Pilar inclinado</translation>
    </message>
    <message>
        <source>Sloping Awning</source>
        <translation>Toldo inclinado</translation>
    </message>
    <message>
        <source>Slanted Lever</source>
        <translation>Alavanca inclinada</translation>
    </message>
    <message>
        <source>Bent Ladle</source>
        <translation>Concha torta</translation>
    </message>
    <message>
        <source>Jagged Roof</source>
        <translation>Telhado dentado</translation>
    </message>
    <message>
        <source>Beaked Nut</source>
        <translation>Porca com bico</translation>
    </message>
    <message>
        <source>Tailed Gourd</source>
        <translation>Cabaça com rabo</translation>
    </message>
    <message>
        <source>Tilted Dustpan</source>
        <translation>Pá de lixo inclinada</translation>
    </message>
    <message>
        <source>Tilted Pinwheel</source>
        <translation>Cata-vento inclinado</translation>
    </message>
    <message>
        <source>Crooked Rattle</source>
        <translation>Chocalho torto</translation>
    </message>
    <message>
        <source>Toothed Ramp</source>
        <translation>Rampa dentada</translation>
    </message>
    <message>
        <source>Lopsided Tower</source>
        <translation>Torre torta</translation>
    </message>
    <message>
        <source>Leaning Torch</source>
        <translation>Tocha inclinada</translation>
    </message>
    <message>
        <source>Bent Wing</source>
        <translation>Asa dobrada</translation>
    </message>
    <message>
        <source>Stout Pawn</source>
        <translation>Peão robusto</translation>
    </message>
    <message>
        <source>Jagged Barge</source>
        <translation>Barcaça dentada</translation>
    </message>
    <message>
        <source>Creeping Slug</source>
        <translation>Lesma rastejante</translation>
    </message>
    <message>
        <source>Slanted Ski</source>
        <translation>Esqui inclinado</translation>
    </message>
    <message>
        <source>Leaning Lectern</source>
        <translation>Atril inclinado</translation>
    </message>
    <message>
        <source>Split Chisel</source>
        <translation>Cinzel rachado</translation>
    </message>
    <message>
        <source>Plumb Bob</source>
        <translation>Prumo</translation>
    </message>
    <message>
        <source>Notched Spindle</source>
        <translation>Fuso dentado</translation>
    </message>
    <message>
        <source>Blunt Arrowhead</source>
        <translation>Ponta de flecha cega</translation>
    </message>
    <message>
        <source>Stepped Sail</source>
        <translation>Vela escalonada</translation>
    </message>
    <message>
        <source>Sloping Trough</source>
        <translation>Calha inclinada</translation>
    </message>
    <message>
        <source>Hooked Sack</source>
        <translation>Saco com gancho</translation>
    </message>
    <message>
        <source>Notched Lantern</source>
        <translation>Lanterna entalhada</translation>
    </message>
    <message>
        <source>Drooping Anvil</source>
        <translation>Bigorna caída</translation>
    </message>
    <message>
        <source>Playground Slide</source>
        <translation>Escorregador</translation>
    </message>
    <message>
        <source>Notched Chute</source>
        <translation>Calha entalhada</translation>
    </message>
    <message>
        <source>Notched Cone</source>
        <translation>Casquinha lascada</translation>
    </message>
    <message>
        <source>Tumbling Block</source>
        <translation>Bloco tombando</translation>
    </message>
    <message>
        <source>Crooked Beak</source>
        <translation>Bico torto</translation>
    </message>
    <message>
        <source>Finned Sled</source>
        <translation>Trenó com barbatana</translation>
    </message>
    <message>
        <source>Strapped Helmet</source>
        <translation>Capacete com tira</translation>
    </message>
    <message>
        <source>Chipped Bowl</source>
        <translation>Tigela lascada</translation>
    </message>
    <message>
        <source>Pointed Chest</source>
        <translation>Baú pontudo</translation>
    </message>
    <message>
        <source>Perched Dove</source>
        <translation>Pomba pousada</translation>
    </message>
    <message>
        <source>Drowsy Whale</source>
        <translation>Baleia sonolenta</translation>
    </message>
    <message>
        <source>Crested Beak</source>
        <translation>Bico com crista</translation>
    </message>
    <message>
        <source>Crested Slipper</source>
        <translation>Chinelo com crista</translation>
    </message>
    <message>
        <source>Eared Column</source>
        <translation>Coluna com orelhas</translation>
    </message>
    <message>
        <source>Folded Ribbon</source>
        <translation>Fita dobrada</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>Balão de fala</translation>
    </message>
    <message>
        <source>Serpent Column</source>
        <translation>Coluna serpente</translation>
    </message>
    <message>
        <source>Stranded Ferry</source>
        <translation>Balsa encalhada</translation>
    </message>
    <message>
        <source>Waving Mitten</source>
        <translation>Luva acenando</translation>
    </message>
    <message>
        <source>Split Bud</source>
        <translation>Botão rachado</translation>
    </message>
    <message>
        <source>Split Lantern</source>
        <translation>Lanterna partida</translation>
    </message>
    <message>
        <source>Slumped Chimney</source>
        <translation>Chaminé torta</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>Pináculo</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Estaca</translation>
    </message>
    <message>
        <source>Hooked Roof</source>
        <translation>Telhado em gancho</translation>
    </message>
    <message>
        <source>Swallowtail Slab</source>
        <translation>Laje rabo-de-andorinha</translation>
    </message>
    <message>
        <source>Slanted Hood</source>
        <translation>Capuz inclinado</translation>
    </message>
    <message>
        <source>Sloped Chimney</source>
        <translation>Chaminé chanfrada</translation>
    </message>
    <message>
        <source>Luggage Tag</source>
        <translation>Etiqueta de bagagem</translation>
    </message>
    <message>
        <source>Chipped Steeple</source>
        <translation>Campanário lascado</translation>
    </message>
    <message>
        <source>Sliding Ribbon</source>
        <translation>Fita deslizante</translation>
    </message>
    <message>
        <source>Jagged Sail</source>
        <translation>Vela recortada</translation>
    </message>
    <message>
        <source>Pipe Elbow</source>
        <translation>Joelho de cano</translation>
    </message>
    <message>
        <source>Hooked Shield</source>
        <translation>Escudo com gancho</translation>
    </message>
    <message>
        <source>Double Pennant</source>
        <translation>Flâmula dupla</translation>
    </message>
    <message>
        <source>Snowplough</source>
        <translation>Limpa-neve</translation>
    </message>
    <message>
        <source>Bitten Column</source>
        <translation>Coluna mordida</translation>
    </message>
    <message>
        <source>Long Loaf</source>
        <translation>Pão comprido</translation>
    </message>
    <message>
        <source>Lopsided Heart</source>
        <translation>Coração torto</translation>
    </message>
    <message>
        <source>Stubby Rattle</source>
        <translation>Chocalho atarracado</translation>
    </message>
    <message>
        <source>Diamond Paddle</source>
        <translation>Remo losango</translation>
    </message>
    <message>
        <source>Tailed Kite</source>
        <translation>Pipa com rabo</translation>
    </message>
    <message>
        <source>Tilted Bookend</source>
        <translation>Aparador de livros inclinado</translation>
    </message>
    <message>
        <source>Drifting Kite</source>
        <translation>Pipa à deriva</translation>
    </message>
    <message>
        <source>Folded Fan</source>
        <translation>Leque fechado</translation>
    </message>
    <message>
        <source>Tilted Tray</source>
        <translation>Bandeja inclinada</translation>
    </message>
    <message>
        <source>Slanted Plank</source>
        <translation>Prancha inclinada</translation>
    </message>
    <message>
        <source>Pointed Pebble</source>
        <translation>Seixo pontudo</translation>
    </message>
    <message>
        <source>Coiled Shell</source>
        <translation>Concha enrolada</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>Formas simples</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Letras e números</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animais</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>Objetos e ferramentas</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Construções</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>Barcos e veículos</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Plantas</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>Formas convexas</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>Formas difíceis</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Caminho não encontrado.
Verifique se o caminho informado está correto.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Não é possível abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Não é possível criar o arquivo %1.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 não é um arquivo de quebra-cabeça.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Não há memória suficiente para concluir este comando.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Um erro inesperado interrompeu este comando.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ajuda do %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Novo melhor tempo!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Melhor: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Uma nova forma!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Figura atual: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figuras: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Quebra-cabeça: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Jogo: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Versão 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 de janeiro de 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Página:</translation>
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
        <translation>Navegar pelas figuras</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>J&amp;ogar</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Carregar jogo</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Salvar jogo</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Figura anterior</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Próxima figura</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Quebra-cabeça padrão</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Carregar quebra-cabeça</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Novo quebra-cabeça</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Salvar quebra-cabeça</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Adicionar figura</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Atualizar figura</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Excluir figura</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Ativar música</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Ativar sons</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Selecionar visual</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Outros produtos</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>E-mail para o autor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Selecionar quebra-cabeça</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Assistente de quebra-cabeça</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>Sair do %1?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>A figura não existe!
Use o assistente de quebra-cabeça para editar o quebra-cabeça.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Você precisa salvar o quebra-cabeça antes!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Excelente trabalho!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Belo resultado!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Ideia inteligente!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>O quebra-cabeça %1 não existe!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>O quebra-cabeça que acompanha o jogo não foi encontrado em %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Em vez disso, um novo quebra-cabeça foi iniciado: crie suas próprias figuras com o Assistente de quebra-cabeça.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Desfazer jogada</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Refazer jogada</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Reiniciar peças</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Deseja salvar as alterações no quebra-cabeça %1?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>As figuras que você adicionou, atualizou ou excluiu serão perdidas se você não salvá-las.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>Na última vez, o jogo terminou com alterações não salvas no quebra-cabeça %1.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Deseja restaurá-las? Se você descartá-las, serão perdidas para sempre; se cancelar, a pergunta será feita novamente na próxima inicialização.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Nenhum navegador pôde ser iniciado. O endereço é:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Nenhum programa de e-mail pôde ser iniciado. Escreva para:
%1
Assunto: %2</translation>
    </message>
</context>
</TS>
